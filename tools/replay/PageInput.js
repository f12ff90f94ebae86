// The input panel: a start and a goal typed as nine integers each, solved in the page by the
// engine built to WebAssembly (window.RavoEngine) and replayed by the page's own replays
// (window.ravoReplays): the program's own search step by step on the view's drawing, the
// others through their open list. The replay of the search chosen takes the page's replay
// place. The cells are read by the advanced dialog's integer rule and the pair by its input
// check, both in the engine; a refusal is said in the panel, announced, and the bad field
// takes the focus. The address holds what was solved:
// "#start=1,2,3,4,0,6,7,5,8&goal=1,2,3,4,5,6,7,8,0&algorithm=astar&heuristic=manhattan&step=end"
// (goal, algorithm, heuristic and weight default as ravo-solve's do; the page names the
// defaults and what each search takes);
// opening such an address solves it at once.
(function () {
  'use strict';

  var body = document.body;
  var form = document.getElementById('input');
  var error = document.getElementById('input-error');
  var replays = window.ravoReplays;
  var engine = null;
  var solved = '';

  function byId(id) {
    return document.getElementById(id);
  }

  function field(board, cell) {
    return byId(board + '-' + cell);
  }

  function words(name) {
    return body.getAttribute('data-' + name);
  }

  function labelled(word, text) {
    return word + words('label') + text;
  }

  function clearError() {
    error.textContent = '';
    form.querySelectorAll('[aria-invalid]').forEach(function (bad) {
      bad.removeAttribute('aria-invalid');
    });
  }

  function refuse(text, bad) {
    clearError();
    error.textContent = text;
    bad.setAttribute('aria-invalid', 'true');
    bad.focus();
    return null;
  }

  // The nine values of a board, or null once a cell is refused.
  function readBoard(board) {
    var values = [];
    for (var cell = 0; cell < 9; cell++) {
      var value = engine.parseCell(field(board, cell).value);
      if (value === null) return refuse(words('parse-int'), field(board, cell));
      values.push(value);
    }
    return values;
  }

  // The field a refusal of the engine points at.
  function badField(answer, start) {
    if (answer.refused === 'Mismatch') return field('start', start.indexOf(answer.missing));
    return field(answer.refused === 'GoalRefused' ? 'goal' : 'start', 0);
  }

  var refusalWords = {NoBlank: 'no-blank', Mismatch: 'mismatch', StartRefused: 'not-permutation',
                      GoalRefused: 'not-permutation', Unsolvable: 'unsolvable'};

  function chosenName(select) {
    return select.options[select.selectedIndex].textContent;
  }

  // The option of the search chosen, which says what it takes and which replay shows it.
  function chosenSearch() {
    var select = byId('algorithm');
    return select.options[select.selectedIndex];
  }

  function title(answer) {
    var name = chosenName(byId('algorithm'));
    if (answer.heuristic) name += words('sep') + chosenName(byId('heuristic'));
    if (answer.weight) name += words('sep') + 'W=' + answer.weight;
    return labelled(words('title'), name);
  }

  function digits(values) {
    return values.join('');
  }

  function showBoard(figure, word, values) {
    var steps = replays.steps;
    var name = steps.name(steps.find(digits(values)));
    figure.replaceChild(steps.grid(values, labelled(word, name)), figure.querySelector('table'));
  }

  function showHeader(answer, start, goal) {
    var figures = byId('panel').querySelectorAll('figure');
    showBoard(figures[0], words('start-word'), start);
    showBoard(figures[1], words('goal-word'), goal);
    byId('replay').querySelector('h1').textContent = title(answer);
    document.title = title(answer);
    var path = byId('path');
    path.textContent = '';
    var keys = answer.pathKeys ? answer.pathKeys.split(' ').map(Number) : [];
    answer.path.split(' ').forEach(function (cells, g) {
      path.appendChild(replays.steps.item('li', {board: replays.steps.find(cells), g: g,
                                                 key: keys[g]}));
    });
    byId('moves').textContent = answer.movesLine;
  }

  function load(answer) {
    var data = byId('data');
    ['boards', 'h', 'names', 'steps', 'goal', 'final', 'key', 'scale'].forEach(function (name) {
      data.setAttribute('data-' + name, answer[name]);
    });
    if (answer.heuristic) body.setAttribute('data-estimated', '1');
    else body.removeAttribute('data-estimated');
  }

  // "start=...&goal=...&algorithm=...[&heuristic=...][&weight=...]" of what the panel holds.
  function panelAddress(start, goal) {
    var parts = ['start=' + start.join(','), 'goal=' + goal.join(','),
                 'algorithm=' + byId('algorithm').value];
    if (!byId('heuristic').disabled) parts.push('heuristic=' + byId('heuristic').value);
    if (!byId('weight').disabled) parts.push('weight=' + byId('weight').value.trim());
    return parts.join('&');
  }

  function remember(address, step) {
    solved = address;
    window.ravoAddress.replace('#' + address + '&step=' + step);
  }

  // The engine's answer for the search chosen: the replay's data, or a refusal.
  function ask(start, goal) {
    var search = chosenSearch();
    if (search.getAttribute('data-replay') === 'descent') {
      return engine.descentJson(start, goal, words('mode'));
    }
    var heuristic = search.hasAttribute('data-estimate') ? byId('heuristic').value : '';
    var weight = search.hasAttribute('data-weight') ? byId('weight').value.trim() : '';
    // An emptied field is no weight: the engine would take its default.
    if (search.hasAttribute('data-weight') && !weight) return '{"refused":"BadWeight"}';
    return engine.stepsJson(start, goal, search.value, heuristic, weight);
  }

  // Puts a replay of the kind, still to be filled, in the page's replay place, unless one
  // stands there already.
  function place(kind) {
    var shown = byId('replay');
    var current = shown.getAttribute('data-replay');
    if (current === kind) return;
    if (current) replays[current].stop();
    shown.textContent = '';
    shown.appendChild(byId(kind + '-replay').content.cloneNode(true));
    shown.setAttribute('data-replay', kind);
  }

  // Solves what the panel holds and shows it at `step`; false when it was refused.
  function solve(step) {
    var goal = readBoard('goal');
    var start = goal && readBoard('start');
    if (!start) return false;
    var text = ask(start, goal);
    var answer = JSON.parse(text);
    if (answer.refused === 'BadWeight') {
      refuse(words('bad-weight'), byId('weight'));
      return false;
    }
    if (answer.refused) {
      refuse(words(refusalWords[answer.refused]), badField(answer, start));
      return false;
    }
    clearError();
    remember(panelAddress(start, goal), step);
    if (chosenSearch().getAttribute('data-replay') === 'descent') {
      place('descent');
      byId('data').setAttribute('data-descent', text);
      replays.descent.replay();
      return true;
    }
    place('steps');
    load(answer);
    replays.steps.replay();
    showHeader(answer, start, goal);
    return true;
  }

  function addressValues() {
    var values = {};
    window.location.hash.replace(/^#/, '').split('&').forEach(function (part) {
      var at = part.indexOf('=');
      if (at > 0) values[part.slice(0, at)] = decodeURIComponent(part.slice(at + 1));
    });
    return values;
  }

  function fillBoard(board, text) {
    var values = text.split(',');
    for (var cell = 0; cell < 9; cell++) {
      field(board, cell).value = cell < values.length ? values[cell].trim() : '';
    }
  }

  // Selects the option of the word; false, the list left as it is, for a word it lacks.
  function choose(select, word) {
    var known = Array.prototype.some.call(select.options, function (option) {
      return option.value === word;
    });
    if (known) select.value = word;
    return known;
  }

  // The word the address gives, or the default where it gives none.
  function named(value, fallback) {
    return value === undefined ? words(fallback) : value;
  }

  // Solves the boards the address names, when they are not those shown.
  function solveAddress() {
    var values = addressValues();
    if (values.start === undefined) return;
    fillBoard('start', values.start);
    fillBoard('goal', values.goal === undefined ? words('default-goal') : values.goal);
    // A word the page does not offer is said, never taken for another.
    var search = named(values.algorithm, 'default-search');
    var estimate = named(values.heuristic, 'default-estimate');
    if (!choose(byId('algorithm'), search)) {
      refuse(words('unknown-word').replace('%s', search), byId('algorithm'));
      return;
    }
    syncChoices();
    if (!choose(byId('heuristic'), estimate)) {
      refuse(words('unknown-word').replace('%s', estimate), byId('heuristic'));
      return;
    }
    byId('weight').value = named(values.weight, 'default-weight');
    var step = /^(\d+|end)$/.test(values.step || '') ? values.step : '0';
    var address = window.location.hash.replace(/^#/, '').replace(/&?step=[^&]*/, '');
    if (address !== solved) solve(step);
  }

  form.addEventListener('submit', function (event) {
    event.preventDefault();
    if (engine) solve('0');
  });
  // An estimate and a weight only for a search that takes them.
  function syncChoices() {
    var search = chosenSearch();
    byId('heuristic').disabled = !search.hasAttribute('data-estimate');
    byId('weight').disabled = !search.hasAttribute('data-weight');
  }
  byId('algorithm').addEventListener('change', syncChoices);
  syncChoices();
  if (typeof window.RavoEngine !== 'function') return;
  window.RavoEngine().then(function (ready) {
    engine = ready;
    window.addEventListener('hashchange', solveAddress);
    solveAddress();
    body.setAttribute('data-engine-ready', '1');
  });
}());
