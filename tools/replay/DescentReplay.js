// The replay of the program's own search, one expansion a step, drawn from the data in #data
// (DescentData.h): the page's own search, or the one the input panel had the engine solve.
// Step 0 shows the start; step k shows the boards made by the first k expansions (a board's
// depth is the step that made it), in two beats: first the expanded board is marked and its
// children appear, duplicates struck through, then the choice: the chosen child is marked and
// the chain chosen so far takes the path's colour. Only the chain chosen so far is coloured;
// the whole path shows at the end. Each step has its sentence, shown and spoken. The address
// says the step ("#step=5", "#step=end", beside what else it holds: "#start=...&step=5"),
// which opens with its choice made, so a link opens the page at one moment.
(function () {
  'use strict';

  var body = document.body;
  var boards = [];
  var sentences = [];
  var last = -1;
  var step = 0;
  var choiceShown = true;
  var timer = null;
  var delay = 700;
  // While the replay plays, the live region speaks at most once in this many milliseconds.
  var speakingGap = 1000;
  var spokenAt = -Infinity;
  var waitingWords = null;
  var reduceMotion = window.matchMedia('(prefers-reduced-motion: reduce)');

  function byId(id) {
    return document.getElementById(id);
  }

  // Whether this replay stands in the page's replay place, filled.
  function mounted() {
    var place = byId('replay');
    return last >= 0 && place !== null && !place.hidden &&
      place.getAttribute('data-replay') === 'descent';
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

  function clamp(k) {
    return Math.min(Math.max(k, 0), last);
  }

  function atEnd() {
    return step === last && choiceShown;
  }

  // The step the address names; the start where it names none.
  function stepFromAddress() {
    var named = window.ravoAddress.step();
    if (named === null) return 0;
    return named === 'end' ? last : clamp(named);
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

  function announce(sentence) {
    var parts = [byId('step').textContent, sentence];
    if (atEnd()) parts.push(byId('outcome').textContent, byId('meaning').textContent,
                             byId('count').textContent);
    say(parts.join(' '));
  }

  function speak(words) {
    byId('live').textContent = words;
    spokenAt = window.performance.now();
  }

  // A step played sooner than a second after the last words waits; only the newest that
  // waits is said, so a fast replay is told a step a second.
  function say(words) {
    if (waitingWords !== null) window.clearTimeout(waitingWords);
    waitingWords = null;
    var wait = timer === null ? 0 : spokenAt + speakingGap - window.performance.now();
    if (wait <= 0) {
      speak(words);
      return;
    }
    waitingWords = window.setTimeout(function () {
      waitingWords = null;
      speak(words);
    }, wait);
  }

  // A button that goes out of use while it has the focus hands the focus to its counterpart,
  // or to the play button, rather than let it fall to the page.
  var counterparts = {first: 'last', back: 'next', next: 'back', last: 'first'};

  function enableSteps() {
    var focused = document.activeElement;
    var usable = {first: step !== 0, back: step !== 0, next: !atEnd(), last: !atEnd()};
    Object.keys(usable).forEach(function (id) { byId(id).disabled = !usable[id]; });
    if (!focused || !focused.disabled || !counterparts[focused.id]) return;
    var heir = byId(counterparts[focused.id]);
    (heir.disabled ? byId('play') : heir).focus();
  }

  // The drawing enlarged by the factor, boards and labels alike, for a projector.
  function zoomTo(factor) {
    var drawing = byId('drawing');
    var box = drawing.viewBox.baseVal;
    drawing.setAttribute('width', String(box.width * factor));
    drawing.setAttribute('height', String(box.height * factor));
  }

  function remember() {
    window.ravoAddress.keepStep(step === last ? 'end' : step);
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

  function show(k, withChoice, opening) {
    step = clamp(k);
    choiceShown = withChoice || step === 0;
    var chosenUpTo = choiceShown ? step : step - 1;
    boards.forEach(function (board) { drawBoard(board, chosenUpTo); });
    placeMark('expanding', step > 0 ? pathBoardAt(step - 1) : null);
    placeMark('chosen', step > 0 && choiceShown ? pathBoardAt(step) : null);
    var sentence = sentenceText();
    byId('sentence').textContent = sentence;
    byId('k').textContent = String(step);
    byId('slider').value = String(step);
    ['outcome', 'meaning', 'count', 'reach', 'compare'].forEach(function (id) {
      byId(id).hidden = !atEnd() || (id === 'compare' && !byId(id).hasChildNodes());
    });
    enableSteps();
    announce(sentence);
    remember();
    follow(!opening);
    if (atEnd()) pause();
  }

  // One beat on: the choice of the step shown, or the next step's children.
  function forward() {
    if (!choiceShown) show(step, true);
    else show(step + 1, false);
  }

  function pause() {
    if (timer === null) return;
    window.clearInterval(timer);
    timer = null;
    byId('play').textContent = body.getAttribute('data-play');
  }

  function play() {
    if (atEnd()) show(0, true);
    timer = window.setInterval(forward, delay);
    byId('play').textContent = body.getAttribute('data-pause');
  }

  function togglePlay() {
    if (timer === null) play();
    else pause();
  }

  function setSpeed(button) {
    delay = Number(button.getAttribute('data-ms'));
    Array.prototype.forEach.call(document.querySelectorAll('#speeds button'), function (other) {
      other.setAttribute('aria-pressed', String(other === button));
    });
    if (timer !== null) {
      pause();
      play();
    }
  }

  function onKey(event) {
    if (!mounted() || event.altKey || event.ctrlKey || event.metaKey) return;
    // The fields, the lists and the slider take their own keys.
    if (/^(INPUT|SELECT|TEXTAREA)$/.test(event.target.tagName)) return;
    var onButton = event.target.tagName === 'BUTTON';
    var actions = {
      ArrowRight: forward,
      ArrowLeft: function () { show(step - 1, true); },
      Home: function () { show(0, true); },
      End: function () { show(last, true); }
    };
    // On a button, Space presses that button, as everywhere.
    if (event.key === ' ' && !onButton) actions[' '] = togglePlay;
    var action = actions[event.key];
    if (!action) return;
    event.preventDefault();
    if (event.key !== ' ') pause();
    action();
  }

  var buttons = {
    first: function () { pause(); show(0, true); },
    back: function () { pause(); show(step - 1, true); },
    play: togglePlay,
    next: function () { pause(); forward(); },
    last: function () { pause(); show(last, true); }
  };

  // The controls are found when used, so that a replay put in the page's replay place later
  // is driven alike.
  function onClick(event) {
    if (!mounted()) return;
    var button = event.target.closest('#controls button');
    if (!button) return;
    if (buttons[button.id]) buttons[button.id]();
    else if (button.hasAttribute('data-ms')) setSpeed(button);
  }

  function onSlide(event) {
    if (!mounted() || event.target.id !== 'slider') return;
    pause();
    show(Number(event.target.value), true);
  }

  function onZoom(event) {
    if (mounted() && event.target.id === 'zoom') zoomTo(Number(event.target.value));
  }

  function stop() {
    pause();
    if (waitingWords !== null) window.clearTimeout(waitingWords);
    waitingWords = null;
    last = -1;
  }

  // Draws the search in #data and shows it at the address's step.
  function replay() {
    stop();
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
    byId('n').textContent = String(last);
    byId('slider').max = String(last);
    delay = Number(document.querySelector('#speeds [aria-pressed=true]').getAttribute('data-ms'));
    zoomTo(Number(byId('zoom').value));
    byId('replay').hidden = false;
    if (last >= 0) show(stepFromAddress(), true, true);
  }

  document.addEventListener('keydown', onKey);
  document.addEventListener('click', onClick);
  // Caught on the way down, so that an event that does not bubble reaches them too.
  document.addEventListener('input', onSlide, true);
  document.addEventListener('change', onZoom, true);
  window.addEventListener('hashchange', function () {
    if (!mounted()) return;
    pause();
    show(stepFromAddress(), true);
  });

  window.ravoReplays = window.ravoReplays || {};
  window.ravoReplays.descent = {replay: replay, stop: stop};
  var place = byId('replay');
  if (place && place.getAttribute('data-replay') === 'descent') replay();
}());
