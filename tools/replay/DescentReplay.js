// The replay of the program's own search, one expansion a step, drawn from the data in #data
// (DescentData.h): the page's own search, or the one the input panel had the engine solve.
// Step 0 shows the start; step k shows the boards made by the first k expansions (a board's
// depth is the step that made it), in two beats: first the expanded board is marked and its
// children appear, duplicates struck through, then the choice: the chosen child is marked and
// the chain chosen so far takes the path's colour. Only the chain chosen so far is coloured;
// the whole path shows at the end. Each step has its sentence, shown and spoken. The page's
// player (ReplayPlayer.js) steps, plays and zooms it; the address says the last step shown
// with its choice made ("#step=5", "#step=end", beside what else it holds:
// "#start=...&step=5"), which opens with its choice made, so a link opens the page at one
// moment.
(function () {
  'use strict';

  var body = document.body;
  var boards = [];
  var sentences = [];
  var last = -1;
  var step = 0;
  var choiceShown = true;
  var reduceMotion = window.matchMedia('(prefers-reduced-motion: reduce)');

  function byId(id) {
    return document.getElementById(id);
  }

  // A board's name before the search chose among its siblings: without the words that say
  // whether it is on the path.
  function undecidedName(name) {
    var gap = body.getAttribute('data-name-gap');
    return name.replace(body.getAttribute('data-off-path'), gap)
      .replace(body.getAttribute('data-on-path'), gap);
  }

  function depthOf(board) {
    return Number(board.getAttribute('data-depth'));
  }

  function isOnPath(board) {
    return board.hasAttribute('data-path');
  }

  function atEnd() {
    return step === last && choiceShown;
  }

  // The shown board on the path at the depth, or null.
  function pathBoardAt(depth) {
    for (var i = 0; i < boards.length; i++) {
      if (isOnPath(boards[i]) && depthOf(boards[i]) === depth) return boards[i];
    }
    return null;
  }

  function placeMark(id, board) {
    var mark = byId(id);
    if (board) {
      mark.setAttribute('transform', board.getAttribute('transform'));
      mark.removeAttribute('display');
    } else {
      mark.setAttribute('display', 'none');
    }
  }

  // An attribute of a board set to the value, or removed for null, where it differs.
  function put(board, name, value) {
    if (board.getAttribute(name) === value) return;
    if (value === null) board.removeAttribute(name);
    else board.setAttribute(name, value);
  }

  // Shown up to the step; the path's colour and name only where the search has chosen.
  function drawBoard(board, chosenUpTo) {
    var depth = depthOf(board);
    var shown = depth <= step;
    // Hidden from sight and from assistive technology alike.
    put(board, 'display', shown ? null : 'none');
    put(board, 'aria-hidden', shown ? null : 'true');
    var decided = depth <= chosenUpTo;
    var coloured = decided && isOnPath(board);
    board.classList.toggle('onpath', coloured);
    put(board, 'fill', board.getAttribute(coloured ? 'data-path-fill' : 'data-fill'));
    put(board, 'aria-label', board.getAttribute(decided ? 'data-name' : 'data-undecided'));
    board.classList.toggle('new', shown && step > 0 && depth === step);
  }

  function sentenceText() {
    var seen = sentences[step][0];
    var choice = sentences[step][1];
    return choiceShown && choice ? seen + choice : seen;
  }

  // What the live region says: the step, its sentence, and at the end the outcome.
  function words() {
    var parts = [byId('step').textContent, sentenceText()];
    if (atEnd()) {
      parts.push(byId('outcome').textContent, byId('meaning').textContent,
                 byId('count').textContent);
    }
    return parts.join(' ');
  }

  // The drawing enlarged by the factor, boards and labels alike, for a projector.
  function zoomTo(factor) {
    var drawing = byId('drawing');
    var box = drawing.viewBox.baseVal;
    drawing.setAttribute('width', String(box.width * factor));
    drawing.setAttribute('height', String(box.height * factor));
  }

  // The factor that makes the drawing as wide as the replay's place.
  function fit() {
    return byId('replay').clientWidth / byId('drawing').viewBox.baseVal.width;
  }

  // Brings the step's row into view below the bar that stays on screen; smoothly unless the
  // reader asks for less motion, and at once when the replay opens.
  function follow(smoothly) {
    var row = null;
    boards.forEach(function (board) {
      if (!row && depthOf(board) === step) row = board;
    });
    if (!row) return;
    var box = row.getBoundingClientRect();
    var top = byId('bar').getBoundingClientRect().bottom;
    var bottom = window.innerHeight;
    var below = box.bottom + box.height / 2 - bottom;
    var above = box.top - box.height / 2 - top;
    var by = below > 0 ? below : (above < 0 ? above : 0);
    if (by !== 0) {
      window.scrollBy({top: by, behavior: smoothly && !reduceMotion.matches ? 'smooth' : 'auto'});
    }
  }

  // Step k, its first beat (the children) or whole (the choice made too).
  function show(k, whole, opening) {
    step = k;
    choiceShown = whole;
    var chosenUpTo = choiceShown ? step : step - 1;
    boards.forEach(function (board) { drawBoard(board, chosenUpTo); });
    placeMark('expanding', step > 0 ? pathBoardAt(step - 1) : null);
    placeMark('chosen', step > 0 && choiceShown ? pathBoardAt(step) : null);
    byId('sentence').textContent = sentenceText();
    ['outcome', 'meaning', 'count', 'reach', 'compare'].forEach(function (id) {
      byId(id).hidden = !atEnd() || (id === 'compare' && !byId(id).hasChildNodes());
    });
    follow(!opening);
  }

  // Draws the search in #data and hands it to the player, which shows it at the address's
  // step.
  function replay() {
    var data = JSON.parse(byId('data').getAttribute('data-descent'));
    var drawn = window.ravoDescentDrawing;
    boards = drawn.boards(byId('drawing'), data);
    boards.forEach(function (board) {
      var name = board.getAttribute('aria-label');
      board.setAttribute('data-name', name);
      board.setAttribute('data-undecided', undecidedName(name));
      board.setAttribute('data-fill', board.getAttribute('fill'));
    });
    sentences = data.sentences;
    last = sentences.length - 1;
    byId('replay').querySelector('h1').textContent = data.title;
    document.title = data.title;
    drawn.panel(byId('panel'), data);
    drawn.comparison(byId('compare'), data.compare);
    window.ravoPlayer.load({kind: 'descent', last: last, beats: 2, show: show, words: words,
                            zoom: zoomTo, fit: fit});
  }

  window.ravoReplays = window.ravoReplays || {};
  window.ravoReplays.descent = {replay: replay, stop: window.ravoPlayer.stop};
  var place = byId('replay');
  if (place && place.getAttribute('data-replay') === 'descent') replay();
}());
