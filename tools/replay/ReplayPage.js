// The replay of one search, one expansion a step. Step 0 shows the start; step k shows the
// boards made by the first k expansions (a board's depth is the step that made it), in two
// beats: first the expanded board is marked and its children appear, duplicates struck
// through, then the choice: the chosen child is marked and the chain chosen so far takes the
// path's colour. Only the chain chosen so far is coloured; the whole path shows at the end. Each
// step has its sentence, shown and spoken. The address says the step ("#step=5", "#step=end"),
// which opens with its choice made, so a link opens the page at one moment.
(function () {
  'use strict';

  var body = document.body;
  var boards = Array.prototype.slice.call(document.querySelectorAll('#drawing [role=listitem]'));
  var sentences = Array.prototype.slice.call(document.querySelectorAll('#sentences li'));
  var last = sentences.length - 1;
  var step = last;
  var choiceShown = true;
  var timer = null;
  var delay = 700;
  // While the replay plays, the live region speaks at most once in this many milliseconds.
  var speakingGap = 1000;
  var spokenAt = -Infinity;
  var waitingWords = null;
  var slider = document.getElementById('slider');
  var reduceMotion = window.matchMedia('(prefers-reduced-motion: reduce)');

  // A board's name before the search chose among its siblings: without the words that say
  // whether it is on the path.
  function undecidedName(name) {
    var gap = body.getAttribute('data-name-gap');
    return name.replace(body.getAttribute('data-off-path'), gap)
      .replace(body.getAttribute('data-on-path'), gap);
  }

  boards.forEach(function (board) {
    var name = board.getAttribute('aria-label');
    board.setAttribute('data-name', name);
    board.setAttribute('data-undecided', undecidedName(name));
    board.setAttribute('data-fill', board.getAttribute('fill'));
  });

  function byId(id) {
    return document.getElementById(id);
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

  // "#step=N" or "#step=end"; the start for anything else.
  function stepFromAddress() {
    var found = /^#step=(\d+|end)$/.exec(window.location.hash);
    if (!found) return 0;
    return found[1] === 'end' ? last : clamp(parseInt(found[1], 10));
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

  // Shown up to the step; the path's colour and name only where the search has chosen.
  function drawBoard(board, chosenUpTo) {
    var depth = depthOf(board);
    var shown = depth <= step;
    if (shown) {
      board.removeAttribute('display');
      board.removeAttribute('aria-hidden');
    } else {
      // Hidden from sight and from assistive technology alike.
      board.setAttribute('display', 'none');
      board.setAttribute('aria-hidden', 'true');
    }
    var decided = depth <= chosenUpTo;
    var coloured = decided && isOnPath(board);
    board.classList.toggle('onpath', coloured);
    board.setAttribute('fill', board.getAttribute(coloured ? 'data-path-fill' : 'data-fill'));
    board.setAttribute('aria-label', board.getAttribute(decided ? 'data-name' : 'data-undecided'));
    board.classList.toggle('new', shown && step > 0 && depth === step);
  }

  function sentenceText() {
    var parts = sentences[step].querySelectorAll('span');
    var seen = parts[0].textContent;
    var choice = parts[1].textContent;
    return choiceShown && choice ? seen + choice : seen;
  }

  function announce(sentence) {
    var parts = [byId('step').textContent, sentence];
    if (atEnd()) parts.push(byId('outcome').textContent, byId('count').textContent);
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
    var address = '#step=' + (step === last ? 'end' : step);
    if (window.location.hash === address) return;
    try {
      window.history.replaceState(null, '', address);
    } catch (refused) {
      // A page opened where the address cannot change keeps working without it.
    }
  }

  // Brings the step's row into view below the bar that stays on screen; smoothly unless the
  // reader asks for less motion, and at once when the page opens.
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
    slider.value = String(step);
    ['outcome', 'count', 'reach', 'compare'].forEach(function (id) {
      if (byId(id)) byId(id).hidden = !atEnd();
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
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    // The slider and the zoom take their own keys.
    if (event.target === slider || event.target.tagName === 'SELECT') return;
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

  byId('first').addEventListener('click', function () { pause(); show(0, true); });
  byId('back').addEventListener('click', function () { pause(); show(step - 1, true); });
  byId('play').addEventListener('click', togglePlay);
  byId('next').addEventListener('click', function () { pause(); forward(); });
  byId('last').addEventListener('click', function () { pause(); show(last, true); });
  slider.addEventListener('input', function () { pause(); show(Number(slider.value), true); });
  Array.prototype.forEach.call(document.querySelectorAll('#speeds button'), function (button) {
    button.addEventListener('click', function () { setSpeed(button); });
  });
  byId('zoom').addEventListener('change', function (event) {
    zoomTo(Number(event.target.value));
  });
  zoomTo(Number(byId('zoom').value));
  document.addEventListener('keydown', onKey);
  window.addEventListener('hashchange', function () { pause(); show(stepFromAddress(), true); });
  if (last >= 0) show(stepFromAddress(), true, true);
}());
