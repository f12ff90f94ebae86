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
// opening such an address solves it at once, and a page without a replay of its own opens with
// the boards its panel holds solved. Each board's tiles are buttons too: one beside the blank
// slides into it. A start can be drawn at random among the boards a number of moves from the
// goal at the fewest. Nine values pasted into any cell fill its board; full-width digits,
// spaces, commas and slashes are read as their ASCII forms.
(function () {
  'use strict';

  var body = document.body;
  var form = document.getElementById('input');
  var error = document.getElementById('input-error');
  var replays = window.ravoReplays;
  var note = document.getElementById('input-note');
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

  // The full-width forms of ASCII (U+FF01 to U+FF5E: the digits, commas and slashes a Chinese
  // keyboard types) and the ideographic space, as their ASCII forms.
  function ascii(text) {
    return String(text).replace(/[\uFF01-\uFF5E]/g, function (wide) {
      return String.fromCharCode(wide.charCodeAt(0) - 0xFEE0);
    }).replace(/\u3000/g, ' ');
  }

  function cellText(board, cell) {
    return ascii(field(board, cell).value);
  }

  var cellRefusals = {NoInteger: 'parse-int', PastTheRange: 'past-range'};

  // The nine values of a board, or null once a cell is refused.
  function readBoard(board) {
    var values = [];
    for (var cell = 0; cell < 9; cell++) {
      var read = engine.readCell(cellText(board, cell));
      if (read.refused) return refuse(words(cellRefusals[read.refused]), field(board, cell));
      values.push(read.value);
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

  // The search the steps replay asks the page's engine for, in #data, as a written page
  // holds it.
  function load(start, goal, heuristic, weight) {
    var data = byId('data');
    data.setAttribute('data-start', start.join(','));
    data.setAttribute('data-goal', goal.join(','));
    data.setAttribute('data-algorithm', chosenSearch().value);
    data.setAttribute('data-heuristic', heuristic);
    data.setAttribute('data-weight', weight);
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

  // The estimate and the weight of the search chosen, where it takes them.
  function chosenHeuristic() {
    return chosenSearch().hasAttribute('data-estimate') ? byId('heuristic').value : '';
  }

  function chosenWeight() {
    return chosenSearch().hasAttribute('data-weight') ? byId('weight').value.trim() : '';
  }

  // The engine's answer for the search chosen: the program's own search's replay, or, for the
  // others, whether the pair and the words may run (the replay runs them in the page's
  // worker); or a refusal.
  function ask(start, goal) {
    var search = chosenSearch();
    if (search.getAttribute('data-replay') === 'descent') {
      return engine.descentJson(start, goal, words('mode'));
    }
    // An emptied field is no weight: the engine would take its default.
    if (search.hasAttribute('data-weight') && !chosenWeight()) return '{"refused":"BadWeight"}';
    return engine.stepsCheck(start, goal, search.value, chosenHeuristic(), chosenWeight());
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

  // After a refusal the replay shown answers nothing the panel holds: it is stopped, hidden
  // and silent, and the page's title is its own again.
  function withdraw() {
    var shown = byId('replay');
    var current = shown.getAttribute('data-replay');
    if (current) replays[current].stop();
    shown.hidden = true;
    var live = byId('live');
    if (live) live.textContent = '';
    document.title = words('title');
    solved = '';
    if (window.ravoCompare) window.ravoCompare.hide();
  }

  // Solves what the panel holds and shows it at `step`; false when it was refused.
  function solve(step) {
    var goal = readBoard('goal');
    var start = goal && readBoard('start');
    if (!start) {
      withdraw();
      return false;
    }
    var text = ask(start, goal);
    var answer = JSON.parse(text);
    if (answer.refused === 'BadWeight') {
      refuse(words('bad-weight'), byId('weight'));
      withdraw();
      return false;
    }
    if (answer.refused) {
      refuse(words(refusalWords[answer.refused]), badField(answer, start));
      withdraw();
      return false;
    }
    clearError();
    remember(panelAddress(start, goal), step);
    if (chosenSearch().getAttribute('data-replay') === 'descent') {
      place('descent');
      byId('data').setAttribute('data-descent', text);
      // Drawn in a task of its own, apart from the engine's answer, so that neither holds the
      // page long; the replay's place says it is busy meanwhile.
      var shown = byId('replay');
      shown.setAttribute('aria-busy', 'true');
      window.setTimeout(function () {
        replays.descent.replay();
        shown.removeAttribute('aria-busy');
      }, 0);
    } else {
      place('steps');
      load(start, goal, chosenHeuristic(), chosenWeight());
      replays.steps.replay();
    }
    // Every search on the same boards, under the replay (PageCompare.js).
    if (window.ravoCompare) {
      window.ravoCompare.show(start, goal, chosenSearch().value, chosenHeuristic(), chosenWeight());
    }
    return true;
  }

  // A value of the address as it reads; one that is no encoding at all stays as it stands,
  // to be refused as any other.
  function decoded(text) {
    try {
      return decodeURIComponent(text);
    } catch (malformed) {
      return text;
    }
  }

  function addressValues() {
    var values = {};
    window.location.hash.replace(/^#/, '').split('&').forEach(function (part) {
      var at = part.indexOf('=');
      if (at > 0) values[part.slice(0, at)] = decoded(part.slice(at + 1));
    });
    return values;
  }

  function fillBoard(board, text) {
    var values = ascii(text).split(',');
    for (var cell = 0; cell < 9; cell++) {
      field(board, cell).value = cell < values.length ? values[cell].trim() : '';
    }
    boardChanged(board);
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

  // What the address may name of the panel.
  var addressParts = ['start', 'goal', 'algorithm', 'heuristic', 'weight'];

  // Solves what the address names, when it is not what is shown: boards it leaves out are the
  // panel's (a goal left out beside a start is ravo-solve's). False when it names nothing of
  // the panel.
  function solveAddress() {
    var values = addressValues();
    var names = addressParts.some(function (part) { return values[part] !== undefined; });
    if (!names) return false;
    if (values.start !== undefined) {
      fillBoard('start', values.start);
      fillBoard('goal', values.goal === undefined ? words('default-goal') : values.goal);
    } else if (values.goal !== undefined) {
      fillBoard('goal', values.goal);
    }
    // A word the page does not offer is said, never taken for another.
    var search = named(values.algorithm, 'default-search');
    var estimate = named(values.heuristic, 'default-estimate');
    if (!choose(byId('algorithm'), search)) {
      refuse(words('unknown-word').replace('%s', search), byId('algorithm'));
      withdraw();
      return true;
    }
    syncChoices();
    if (!choose(byId('heuristic'), estimate)) {
      refuse(words('unknown-word').replace('%s', estimate), byId('heuristic'));
      // A search without an estimate keeps its list out of use: the focus goes to the search.
      if (byId('heuristic').disabled) byId('algorithm').focus();
      withdraw();
      return true;
    }
    byId('weight').value = named(values.weight, 'default-weight');
    var step = /^(\d+|end)$/.test(values.step || '') ? values.step : '0';
    var address = window.location.hash.replace(/^#/, '').replace(/&?step=[^&]*/, '');
    if (address !== solved) solve(step);
    return true;
  }

  // ---- The boards' tiles as buttons: one beside the single blank slides into it.

  var boards = ['start', 'goal'];

  function slideButtons(board) {
    return byId(board + '-slide').querySelectorAll('button');
  }

  // The cells beside a button's own: up, right, down, left, -1 at the edge.
  function beside(button) {
    return button.getAttribute('data-beside').split(' ').map(Number);
  }

  // The cells holding the blank by the integer rule.
  function blankCells(board) {
    var blanks = [];
    for (var cell = 0; cell < 9; cell++) {
      if (engine.readCell(cellText(board, cell)).value === 0) blanks.push(cell);
    }
    return blanks;
  }

  // The one blank of a board; -1 when it has none or several.
  function singleBlank(board) {
    var blanks = blankCells(board);
    return blanks.length === 1 ? blanks[0] : -1;
  }

  function tileName(text, isBlank, movable, blank) {
    if (isBlank) return words('blank-cell');
    if (!text) return words('empty-cell');
    if (movable) return words('slide-tile').replace('%s', text);
    return blank < 0 ? text : words('stuck-tile').replace('%s', text);
  }

  // The buttons as the fields hold the board, and why none slides where none does. One button
  // of the board takes the Tab key: the one that had it, else the first that slides.
  function drawSlide(board) {
    var blanks = blankCells(board);
    var blank = blanks.length === 1 ? blanks[0] : -1;
    var buttons = slideButtons(board);
    var keeper = -1;
    buttons.forEach(function (button, cell) {
      var text = cellText(board, cell).trim();
      var isBlank = blanks.indexOf(cell) >= 0;
      var movable = blank >= 0 && beside(button).indexOf(blank) >= 0;
      button.textContent = isBlank ? '' : text;
      button.classList.toggle('blank', isBlank);
      button.setAttribute('aria-disabled', movable ? 'false' : 'true');
      button.setAttribute('aria-label', tileName(text, isBlank, movable, blank));
      if (button.tabIndex === 0 || (keeper < 0 && movable)) keeper = cell;
    });
    buttons.forEach(function (button, cell) {
      button.tabIndex = cell === Math.max(keeper, 0) ? 0 : -1;
    });
    var why = blanks.length ? 'several-blanks-slide' : 'no-blank-slide';
    byId(board + '-slide-note').textContent = blank >= 0 ? '' : words(why);
  }

  // A board's fields changed: its buttons follow, and a word on how the start came is gone.
  function boardChanged(board) {
    if (engine) drawSlide(board);
    if (board === 'start') note.textContent = '';
  }

  function focusTile(board, cell) {
    var buttons = slideButtons(board);
    buttons.forEach(function (button, at) {
      button.tabIndex = at === cell ? 0 : -1;
    });
    buttons[cell].focus();
  }

  // The tile in `cell` takes the blank's field, the blank its; the tile keeps the focus.
  function slide(board, cell) {
    var blank = singleBlank(board);
    var button = slideButtons(board)[cell];
    if (blank < 0 || beside(button).indexOf(blank) < 0) return;
    var tile = field(board, cell);
    var hole = field(board, blank);
    var text = tile.value;
    tile.value = hole.value;
    hole.value = text;
    boardChanged(board);
    focusTile(board, blank);
  }

  var arrows = {ArrowUp: 0, ArrowRight: 1, ArrowDown: 2, ArrowLeft: 3};

  // The arrow keys move along the board, Home and End to its first and last cell; the keys
  // stay with the board, the replay's own keys not taken.
  function onSlideKey(board, event) {
    var button = event.target.closest('button');
    if (!button || event.altKey || event.ctrlKey || event.metaKey) return;
    var cell = Array.prototype.indexOf.call(slideButtons(board), button);
    var to;
    if (arrows[event.key] !== undefined) to = beside(button)[arrows[event.key]];
    else if (event.key === 'Home') to = 0;
    else if (event.key === 'End') to = 8;
    else return;
    event.preventDefault();
    event.stopPropagation();
    focusTile(board, to < 0 ? cell : to);
  }

  function showSlides() {
    boards.forEach(function (board) {
      var grid = byId(board + '-slide');
      grid.addEventListener('click', function (event) {
        var button = event.target.closest('button');
        if (button) slide(board, Array.prototype.indexOf.call(slideButtons(board), button));
      });
      grid.addEventListener('keydown', function (event) { onSlideKey(board, event); });
      drawSlide(board);
      grid.hidden = false;
    });
    byId('slide-hint').hidden = false;
  }

  // ---- Typed and pasted cells.

  // The board and cell of a cell's field; null for any other element.
  function cellOf(element) {
    var found = /^(start|goal)-([0-8])$/.exec(element.id || '');
    return found && {board: found[1], cell: Number(found[2])};
  }

  // A field's full-width forms as ASCII, the caret where it was (each form is one character).
  function typedAsAscii(input) {
    var text = ascii(input.value);
    if (text === input.value) return;
    var from = input.selectionStart;
    var to = input.selectionEnd;
    input.value = text;
    input.setSelectionRange(from, to);
  }

  form.addEventListener('input', function (event) {
    var at = cellOf(event.target);
    if (!at) return;
    // A word still being composed is left to the input method.
    if (!event.isComposing) typedAsAscii(event.target);
    boardChanged(at.board);
  });
  form.addEventListener('compositionend', function (event) {
    var at = cellOf(event.target);
    if (!at) return;
    typedAsAscii(event.target);
    boardChanged(at.board);
  });

  // The nine values of a pasted text, or null for a text that is not nine values: nine apart
  // (spaces, commas, slashes between), nine digits, or three rows of three digits.
  function pastedBoard(parts) {
    var digits = parts.join('');
    if ((parts.length === 1 || parts.length === 3) && /^\d{9}$/.test(digits) &&
        parts.every(function (part) { return part.length === 9 / parts.length; })) {
      return digits.split('');
    }
    if (parts.length !== 9) return null;
    var integers = parts.every(function (part) {
      return engine.readCell(part).value !== undefined;
    });
    return integers ? parts : null;
  }

  // A text of nine values fills the board of the cell it is pasted into; one value goes into
  // the cell as any paste does; anything else is refused, the board as it was.
  form.addEventListener('paste', function (event) {
    var at = cellOf(event.target);
    if (!at || !engine || !event.clipboardData) return;
    var parts = ascii(event.clipboardData.getData('text/plain')).split(/[\s,\/]+/)
      .filter(function (part) { return part !== ''; });
    var values = pastedBoard(parts);
    if (!values && parts.length <= 1) return;
    event.preventDefault();
    if (!values) {
      clearError();
      error.textContent = words('paste-refused');
      return;
    }
    clearError();
    fillBoard(at.board, values.join(','));
  });

  // ---- A random start: a board whose fewest moves to the goal are the number asked for.

  function randomStart() {
    var goal = readBoard('goal');
    if (!goal) return;
    var moves = byId('random-moves');
    var asked = engine.readCell(ascii(moves.value)).value;
    var pick = Array.from(window.crypto.getRandomValues(new Uint32Array(2)));
    var answer = engine.randomBoard(goal, asked === undefined ? -1 : asked, pick);
    if (answer.refused === 'GoalRefused') {
      refuse(words('random-goal'), field('goal', 0));
      return;
    }
    moves.max = String(answer.farthest);
    if (answer.refused) {
      refuse(words('bad-moves').replace('%s', answer.farthest), moves);
      return;
    }
    clearError();
    fillBoard('start', answer.board.join(','));
    note.textContent = words('random-start').replace('%s', asked);
  }

  byId('random-start').addEventListener('click', function () {
    if (engine) randomStart();
  });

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
    showSlides();
    window.addEventListener('hashchange', solveAddress);
    // A page without a replay of its own opens with its panel solved, as its solve button solves it.
    if (!solveAddress() && !byId('replay').hasAttribute('data-replay')) {
      form.requestSubmit(byId('solve'));
    }
    body.setAttribute('data-engine-ready', '1');
  });
}());
