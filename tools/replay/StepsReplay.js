// The replay of a search of the table of searches (greedy, A*, weighted A*, breadth-first).
// Step 0 shows the start put on the open list, nothing expanded yet. Step k of n (0 < k < n)
// shows the k-th expansion: the board taken off, its children and what became of each, the
// first entries of the open list in the order the search takes them, and the counts so far.
// Step n shows the end: the goal taken off and the path. A step's sentence, where the data has
// one, stands in the bar. The steps are read from #data (the format is written down in
// StepsData.h); the page's player (ReplayPlayer.js) steps, plays and zooms them, and the
// address names the step ("#step=5", "#step=end"), beside what else it holds
// ("#start=...&step=5"). The input panel's script loads new steps through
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

  var cells, heights, names, steps, keyName, keyScale;
  var last = 0;
  var step = 0;
  var fates = split(body.getAttribute('data-fates'), '|');
  // Apart the sentences of the steps, one a step from step 0.
  var sentenceGap = '\u001f';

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

  function expansion(text) {
    var parts = text.split('/');
    return {
      taken: entry(parts[0]),
      children: split(parts[1], ',').map(entry),
      open: split(parts[2], ',').map(entry),
      counts: numbers(parts[3])
    };
  }

  // The steps from 0, the start put on the open list (nothing expanded, the start generated
  // and open), to the end, the goal taken off, each with its sentence where the data has one.
  function load() {
    var data = byId('data');
    cells = split(data.getAttribute('data-boards'), ' ');
    heights = split(data.getAttribute('data-h'), ' ').map(Number);
    names = split(data.getAttribute('data-names'), '|');
    estimated = body.hasAttribute('data-estimated');
    keyName = data.getAttribute('data-key') || '';
    keyScale = Number(data.getAttribute('data-scale') || '1');
    var expansions = split(data.getAttribute('data-steps'), ' ').map(expansion);
    var goal = entry(data.getAttribute('data-goal'));
    var start = expansions.length ? expansions[0].taken : goal;
    steps = [{taken: null, children: [], open: [start], counts: [0, 1, 1]}].concat(expansions);
    steps.push({taken: goal, children: [], open: [],
                counts: numbers(data.getAttribute('data-final'))});
    var sentences = split(data.getAttribute('data-sentences'), sentenceGap);
    steps.forEach(function (shown, k) { shown.sentence = sentences[k] || ''; });
    last = steps.length - 1;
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
    // Said with the board's name already.
    item.appendChild(paragraph('score', score)).setAttribute('aria-hidden', 'true');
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

  // What the live region says: the step, the board taken off (at step 0 the start put on
  // the open list), at the end the outcome, and the counts.
  function words() {
    var shown = steps[step];
    var parts = [byId('step').textContent];
    if (shown.taken) {
      parts.push(labelled(body.getAttribute('data-taken'),
                          names[shown.taken.board] + sep + scoreText(shown.taken)));
    } else {
      var start = shown.open[0];
      parts.push(labelled(body.getAttribute('data-first'),
                          names[start.board] + sep + scoreText(start)) + sep + fates[0]);
    }
    if (step === last) parts.push(byId('outcome').textContent);
    parts.push(countsText(shown.counts));
    return parts.join(body.getAttribute('data-end'));
  }

  function show(k) {
    step = k;
    var shown = steps[step];
    fill('taken', 'div', shown.taken ? [shown.taken] : []);
    fill('children', 'li', shown.children);
    fill('open', 'li', shown.open);
    byId('end').hidden = step !== last;
    byId('counts').textContent = countsText(shown.counts);
    byId('sentence').textContent = shown.sentence;
    byId('sentence').hidden = !shown.sentence;
  }

  // The boards enlarged by the factor, for a projector.
  function zoom(factor) {
    byId('replay').style.setProperty('--zoom', String(factor));
  }

  function replay() {
    load();
    window.ravoPlayer.load({kind: 'steps', last: last, beats: 1, show: show, words: words,
                            zoom: zoom});
  }

  // What the input panel's script uses: new steps in #data, shown at the address's step; the
  // end of this replay when another takes its place; a board as the replay draws it; a board
  // of the steps with its score, its words, its number.
  window.ravoReplays = window.ravoReplays || {};
  window.ravoReplays.steps = {
    replay: replay,
    stop: window.ravoPlayer.stop,
    grid: boardGrid,
    item: boardItem,
    name: function (board) { return names[board]; },
    find: function (digits) { return cells.indexOf(digits); }
  };
  var place = byId('replay');
  if (place && place.getAttribute('data-replay') === 'steps') replay();
}());
