// The replay of a search of the table of searches (greedy, A*, weighted A*, breadth-first). Step k of n (k < n) shows the k-th
// expansion: the board taken off, its children and what became of each, the first entries of
// the open list in the order the search takes them, and the counts so far. Step n shows the
// end: the goal taken off and the path. The steps are read from #data (the format is written
// down in StepsData.h); the address names the step ("#step=5", "#step=end"), beside what else
// it holds ("#start=...&step=5"). The input panel's script loads new steps through
// window.ravoReplays.steps.
(function () {
  'use strict';

  var body = document.body;
  var sep = body.getAttribute('data-sep');
  var estimated = body.hasAttribute('data-estimated');

  function byId(id) {
    return document.getElementById(id);
  }

  function split(text, by) {
    return text ? text.split(by) : [];
  }

  function labelled(word, text) {
    return word + body.getAttribute('data-label') + text;
  }

  var cells, heights, names, steps, goal, finalCounts, keyName, keyScale;
  var count = 0;
  var step = 1;
  var fates = split(body.getAttribute('data-fates'), '|');

  // Numbers in base 36, apart by ".".
  function numbers(text) {
    return split(text, '.').map(function (digits) { return parseInt(digits, 36); });
  }

  // "board.g", then the key where the search has one of its own name, then the fate of a
  // child.
  function entry(text) {
    var parts = numbers(text);
    var shown = {board: parts[0], g: parts[1]};
    if (keyName) shown.key = parts.splice(2, 1)[0];
    shown.fate = parts[2];
    return shown;
  }

  function load() {
    var data = byId('data');
    cells = split(data.getAttribute('data-boards'), ' ');
    heights = split(data.getAttribute('data-h'), ' ').map(Number);
    names = split(data.getAttribute('data-names'), '|');
    estimated = body.hasAttribute('data-estimated');
    keyName = data.getAttribute('data-key') || '';
    keyScale = Number(data.getAttribute('data-scale') || '1');
    steps = split(data.getAttribute('data-steps'), ' ').map(function (text) {
      var parts = text.split('/');
      return {
        taken: entry(parts[0]),
        children: split(parts[1], ',').map(entry),
        open: split(parts[2], ',').map(entry),
        counts: numbers(parts[3])
      };
    });
    goal = entry(data.getAttribute('data-goal'));
    finalCounts = numbers(data.getAttribute('data-final'));
    count = steps.length + 1;
    byId('n').textContent = String(count);
  }

  // The key as the search computed it, shown as key / scale: "5", "6.5".
  function keyText(key) {
    var tenths = key * (10 / keyScale);
    var text = String(Math.floor(tenths / 10));
    return tenths % 10 ? text + '.' + (tenths % 10) : text;
  }

  // "g=2，h=3，f=5": g, h with an estimate, and the key where it has a name of its own; g
  // alone without an estimate.
  function scoreText(shown) {
    if (!estimated) return 'g=' + shown.g;
    var parts = ['g=' + shown.g, 'h=' + heights[shown.board]];
    if (keyName) parts.push(keyName + '=' + keyText(shown.key));
    return parts.join(sep);
  }

  function paragraph(className, text) {
    var p = document.createElement('p');
    p.className = className;
    p.textContent = text;
    return p;
  }

  // A board of nine values (0 the blank) as a grid read out by `name`.
  function boardGrid(values, name) {
    return window.ravoBoardGrid(values, name, 'board');
  }

  // The board as a grid read out by its cells and its score, the score below it, and what
  // became of it when it is a child.
  function boardItem(tag, shown) {
    var item = document.createElement(tag);
    var score = scoreText(shown);
    item.appendChild(boardGrid(cells[shown.board].split(''), names[shown.board] + sep + score));
    item.appendChild(paragraph('score', score));
    if (shown.fate !== undefined) {
      item.setAttribute('data-fate', String(shown.fate));
      item.appendChild(paragraph('fate', fates[shown.fate]));
    }
    return item;
  }

  function fill(id, tag, shown) {
    var list = byId(id + '-list');
    list.textContent = '';
    shown.forEach(function (one) { list.appendChild(boardItem(tag, one)); });
    byId(id).hidden = shown.length === 0;
  }

  function countsText(counts) {
    var words = ['data-expanded', 'data-generated', 'data-open'];
    return counts.map(function (value, i) {
      return labelled(body.getAttribute(words[i]), value);
    }).join(sep);
  }

  function clamp(k) {
    return Math.min(Math.max(k, 1), count);
  }

  // The step the address names; the first where it names none.
  function stepFromAddress() {
    var named = window.ravoAddress.step();
    if (named === null) return 1;
    return named === 'end' ? count : clamp(named);
  }

  function remember() {
    window.ravoAddress.keepStep(step === count ? 'end' : step);
  }

  function announce(taken, counts) {
    var parts = [byId('step').textContent];
    parts.push(labelled(body.getAttribute('data-taken'),
                        names[taken.board] + sep + scoreText(taken)));
    if (step === count) parts.push(byId('outcome').textContent);
    parts.push(countsText(counts));
    byId('live').textContent = parts.join(body.getAttribute('data-end'));
  }

  function show(k) {
    step = clamp(k);
    var atEnd = step === count;
    var current = atEnd ? null : steps[step - 1];
    var taken = atEnd ? goal : current.taken;
    var counts = atEnd ? finalCounts : current.counts;
    fill('taken', 'div', [taken]);
    fill('children', 'li', atEnd ? [] : current.children);
    fill('open', 'li', atEnd ? [] : current.open);
    byId('end').hidden = !atEnd;
    byId('k').textContent = String(step);
    byId('counts').textContent = countsText(counts);
    byId('first').disabled = step === 1;
    byId('back').disabled = step === 1;
    byId('next').disabled = atEnd;
    byId('last').disabled = atEnd;
    announce(taken, counts);
    remember();
  }

  // Whether this replay stands in the page's replay place, loaded.
  function mounted() {
    var place = byId('replay');
    return count > 0 && place !== null && !place.hidden &&
      place.getAttribute('data-replay') === 'steps';
  }

  var moves = {
    first: function () { return 1; },
    back: function () { return step - 1; },
    next: function () { return step + 1; },
    last: function () { return count; }
  };
  var keys = {Home: 'first', ArrowLeft: 'back', ArrowRight: 'next', End: 'last'};

  // The buttons are found when pressed, so that a replay put in the page's replay place later
  // is driven alike.
  document.addEventListener('click', function (event) {
    var button = mounted() && event.target.closest('#controls button');
    if (button && moves[button.id]) show(moves[button.id]());
  });
  document.addEventListener('keydown', function (event) {
    if (!mounted() || event.altKey || event.ctrlKey || event.metaKey || !keys[event.key]) return;
    // The keys belong to a field being typed in or a list being chosen from.
    if (/^(INPUT|SELECT|TEXTAREA)$/.test(event.target.tagName)) return;
    event.preventDefault();
    show(moves[keys[event.key]]());
  });
  window.addEventListener('hashchange', function () {
    if (mounted()) show(stepFromAddress());
  });

  function replay() {
    load();
    byId('replay').hidden = false;
    show(stepFromAddress());
  }

  // What the input panel's script uses: new steps in #data, shown at the address's step; the
  // end of this replay when another takes its place; a board as the replay draws it; a board
  // of the steps with its score, its words, its number.
  window.ravoReplays = window.ravoReplays || {};
  window.ravoReplays.steps = {
    replay: replay,
    stop: function () { count = 0; },
    grid: boardGrid,
    item: boardItem,
    name: function (board) { return names[board]; },
    find: function (digits) { return cells.indexOf(digits); }
  };
  var place = byId('replay');
  if (place && place.getAttribute('data-replay') === 'steps') replay();
}());
