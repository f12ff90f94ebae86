// The replay of a search of the table of searches (greedy, A*, weighted A*, breadth-first),
// from the search itself. #data names the search (start, goal and the words of the page's
// address); the page's engine runs it in its worker (EngineWorker.js) while a line says how
// long it has run and a button stops it, then gives each step as the player (ReplayPlayer.js)
// shows it: step 0 the start put on the open list, each expansion with the board taken off,
// its children and what became of each, the open list whole in the order the search takes it
// (a part at a time, more on asking), the counts so far and the step's sentence; the last step
// the goal taken off, the path and the fewest moves. Every word of a step is the engine's
// (tools/replay/StepsPageJson.h). While a step is on its way its parts say they are busy. The
// input panel's script starts a replay of new boards through window.ravoReplays.steps.
(function () {
  'use strict';

  var body = document.body;
  var run = null;       // the answer of the run shown
  var current = null;   // the step shown
  var currentClosed = null;  // its closed boards
  var wanted = -1;      // the step asked for last
  var generation = 0;   // one more for each run: answers for an older one are dropped
  var ticking = null;

  function byId(id) {
    return document.getElementById(id);
  }

  function words(name) {
    return body.getAttribute('data-' + name);
  }

  function labelled(word, text) {
    return word + words('label') + text;
  }

  function engine() {
    return window.ravoEngineWorker;
  }

  function numbers(text) {
    return text ? text.split(',').map(Number) : [];
  }

  // The search #data names, as the engine's stepsRun takes it.
  function request() {
    var data = byId('data');
    return [numbers(data.getAttribute('data-start')), numbers(data.getAttribute('data-goal')),
            data.getAttribute('data-algorithm') || '', data.getAttribute('data-heuristic') || '',
            data.getAttribute('data-weight') || ''];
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

  // The board as a grid read out by its cells and its score, the score below it (said with the
  // name already), and what became of it when it is a child.
  function boardItem(tag, board) {
    var item = document.createElement(tag);
    item.appendChild(boardGrid(board.cells, board.name));
    item.appendChild(paragraph('score', board.score)).setAttribute('aria-hidden', 'true');
    if (board.fate !== undefined) {
      item.setAttribute('data-mark', board.mark);
      item.appendChild(paragraph('fate', board.fate));
    }
    return item;
  }

  function list(into, tag, boards) {
    into.textContent = '';
    boards.forEach(function (board) { into.appendChild(boardItem(tag, board)); });
  }

  // A part of the step: its list of boards, the part hidden without any.
  function fill(id, tag, boards) {
    list(byId(id + '-list'), tag, boards);
    byId(id).hidden = boards.length === 0;
  }

  function partSize() {
    return Number(words('front-part'));
  }

  // The button that shows the next part of a list, where some is not shown yet.
  function showMore(id, shownCount, size) {
    var more = byId(id);
    var rest = Math.min(size - shownCount, partSize());
    more.hidden = rest <= 0;
    more.textContent = words('more-before') + rest + words('more-after');
  }

  function showFront(step) {
    fill('open', 'li', step.front);
    byId('open').hidden = step.kind === 'end';
    byId('open-size').textContent =
      words('open-size-before') + step.frontSize + words('open-size-after');
    byId('open-list').start = step.frontFrom + 1;
    showMore('more-front', step.front.length, step.frontSize);
  }

  // The boards closed by the step, in the order taken off.
  function showClosed(step, part) {
    fill('closed', 'li', part.closed);
    byId('closed').hidden = step.kind === 'start' || step.kind === 'end';
    byId('closed-size').textContent =
      words('open-size-before') + part.closedSize + words('closed-size-after');
    showMore('more-closed', part.closed.length, part.closedSize);
  }

  function busy(on) {
    var parts = byId('parts');
    if (on) parts.setAttribute('aria-busy', 'true');
    else parts.removeAttribute('aria-busy');
  }

  // The rows of the branch: each a list of boards, the board of the branch framed.
  function showTree(step) {
    var rows = byId('tree-list');
    rows.textContent = '';
    step.tree.forEach(function (boards) {
      var row = document.createElement('li');
      var shown = document.createElement('ul');
      shown.className = 'boards';
      boards.forEach(function (board) {
        var item = boardItem('li', board);
        item.setAttribute('data-mark', board.mark);
        item.appendChild(paragraph('fate', board.state));
        shown.appendChild(item);
      });
      row.appendChild(shown);
      rows.appendChild(row);
    });
    byId('tree').hidden = step.tree.length === 0;
  }

  function render(step, closed) {
    current = step;
    currentClosed = closed;
    showTree(step);
    fill('taken', 'div', step.kind === 'start' ? [] : [step.taken]);
    fill('children', 'li', step.children);
    showFront(step);
    showClosed(step, closed);
    byId('end').hidden = step.kind !== 'end';
    byId('counts').textContent = step.counts;
    byId('sentence').textContent = step.sentence;
    byId('sentence').hidden = !step.sentence;
    busy(false);
  }

  // Asks for step k and its closed boards; shows them when they come, unless another step was
  // asked for meanwhile.
  function show(k) {
    wanted = k;
    busy(true);
    var asked = generation;
    Promise.all([engine().call('stepAt', [k, 0, partSize()]),
                 engine().call('closedAt', [k, 0, partSize()])]).then(function (texts) {
      if (asked !== generation || k !== wanted) return;
      render(JSON.parse(texts[0]), JSON.parse(texts[1]));
      window.ravoPlayer.said();
    }, function () {});
  }

  // The next part of the open list, or of the closed boards, of the step shown.
  function more(list, asking, boardsOf, size) {
    var step = current;
    var from = byId(list).children.length;
    var asked = generation;
    engine().call(asking, [step.k, from, partSize()]).then(function (text) {
      if (asked !== generation || current !== step) return;
      var shown = byId(list);
      boardsOf(JSON.parse(text)).forEach(function (board) {
        shown.appendChild(boardItem('li', board));
      });
      showMore(list === 'open-list' ? 'more-front' : 'more-closed', shown.children.length, size);
    }, function () {});
  }

  // What the live region says: the step, the board taken off (at step 0 the start put on the
  // open list), at the end the outcome, and the counts; nothing while the step is on its way.
  function spoken() {
    if (current === null || current.k !== wanted) return null;
    var parts = [byId('step').textContent];
    if (current.kind === 'start') {
      parts.push(labelled(words('first'), current.taken.name) + words('sep') + words('added'));
    } else {
      parts.push(labelled(words('taken'), current.taken.name));
    }
    if (current.kind === 'end') parts.push(byId('outcome').textContent);
    parts.push(current.counts);
    return parts.join(words('end'));
  }

  // The boards enlarged by the factor, for a projector.
  function zoom(factor) {
    byId('replay').style.setProperty('--zoom', String(factor));
  }

  function showBoard(figure, board) {
    figure.replaceChild(boardGrid(board.cells, board.name), figure.querySelector('table'));
  }

  // What the whole run shows: its heading, the boards, the path and its length.
  function showRun() {
    byId('replay').querySelector('h1').textContent = run.title;
    document.title = run.title;
    var figures = byId('panel').querySelectorAll('figure');
    showBoard(figures[0], run.start);
    showBoard(figures[1], run.goal);
    list(byId('path'), 'li', run.path);
    byId('end').hidden = true;
    byId('moves').textContent = run.movesLine;
  }

  // The line that says how long the search has run, while it runs.
  function progress(on) {
    window.clearInterval(ticking);
    ticking = null;
    byId('progress').hidden = !on;
    if (!on) return;
    byId('cancel').hidden = false;
    var began = window.performance.now();
    var line = byId('progress-line');
    var tick = function () {
      var seconds = (window.performance.now() - began) / 1000;
      line.textContent = words('searching-before') + seconds.toFixed(1) + words('searching-after');
    };
    tick();
    ticking = window.setInterval(tick, 100);
  }

  function stop() {
    generation += 1;
    progress(false);
    window.ravoPlayer.stop();
  }

  // Runs the search #data names and replays it from the address's step.
  function replay() {
    stop();
    run = null;
    current = null;
    wanted = -1;
    var asked = generation;
    byId('replay').hidden = false;
    byId('parts').hidden = true;
    progress(true);
    engine().call('stepsRun', request()).then(function (text) {
      if (asked !== generation) return;
      progress(false);
      var answer = JSON.parse(text);
      if (answer.refused) return;
      run = answer;
      byId('parts').hidden = false;
      showRun();
      window.ravoPlayer.load({kind: 'steps', last: run.last, beats: 1, show: show,
                              words: spoken, zoom: zoom});
    }, function () {
      if (asked !== generation) return;
      progress(false);
      byId('progress').hidden = false;
      byId('cancel').hidden = true;
      byId('progress-line').textContent = words('cancelled');
    });
  }

  // Caught on the page, so that a replay put in the page's replay place later is driven alike.
  document.addEventListener('click', function (event) {
    var place = byId('replay');
    if (!place || place.getAttribute('data-replay') !== 'steps') return;
    if (event.target.id === 'cancel') {
      generation += 1;
      engine().cancel();
      progress(false);
      byId('progress').hidden = false;
      byId('cancel').hidden = true;
      byId('progress-line').textContent = words('cancelled');
    } else if (event.target.id === 'more-front' && current) {
      more('open-list', 'stepAt', function (part) { return part.front; }, current.frontSize);
    } else if (event.target.id === 'more-closed' && current) {
      more('closed-list', 'closedAt', function (part) { return part.closed; },
           currentClosed.closedSize);
    }
  });

  // What the input panel's script uses: a replay of the search #data now names, and the end
  // of this replay when another takes its place.
  window.ravoReplays = window.ravoReplays || {};
  window.ravoReplays.steps = {replay: replay, stop: stop};
  var place = byId('replay');
  if (place && place.getAttribute('data-replay') === 'steps') replay();
}());
