// The replay of one search: step k shows the first k boards of the drawing, in the order the
// search made them. The newest board's depth names the expansion that made it: its parent (the
// board on the path one row up) is marked as being expanded, its children so far show their h
// in bold, and the child the search chose is marked. The address says the step ("#step=5",
// "#step=end"), so a link opens the page at one moment.
(function () {
  'use strict';

  var body = document.body;
  var boards = Array.prototype.slice.call(document.querySelectorAll('#drawing [role=listitem]'));
  var count = boards.length;
  var step = count;
  var timer = null;
  var delay = 700;
  // While the replay plays, the live region speaks at most once in this many milliseconds.
  var speakingGap = 1000;
  var spokenAt = -Infinity;
  var waitingWords = null;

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
    return Math.min(Math.max(k, 1), count);
  }

  // "#step=N" or "#step=end"; the first step for anything else.
  function stepFromAddress() {
    var found = /^#step=(\d+|end)$/.exec(window.location.hash);
    if (!found) return 1;
    return found[1] === 'end' ? count : clamp(parseInt(found[1], 10));
  }

  // The shown board on the path at the depth, or null.
  function pathBoardAt(depth) {
    for (var i = 0; i < step; i++) {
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

  function announce(newest) {
    var parts = [byId('step').textContent, newest.getAttribute('aria-label'),
      newest.querySelector('.h').textContent];
    if (newest.classList.contains('dup')) parts.push(body.getAttribute('data-dup'));
    if (step === count) parts.push(byId('outcome').textContent, byId('count').textContent);
    say(parts.join(body.getAttribute('data-sep')));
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
    var usable = {first: step !== 1, back: step !== 1, next: step !== count, last: step !== count};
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
    var address = '#step=' + (step === count ? 'end' : step);
    if (window.location.hash === address) return;
    try {
      window.history.replaceState(null, '', address);
    } catch (refused) {
      // A page opened where the address cannot change keeps working without it.
    }
  }

  function show(k) {
    step = clamp(k);
    var newest = boards[step - 1];
    var depth = depthOf(newest);
    boards.forEach(function (board, i) {
      // Hidden from sight and from assistive technology alike.
      if (i < step) {
        board.removeAttribute('display');
        board.removeAttribute('aria-hidden');
      } else {
        board.setAttribute('display', 'none');
        board.setAttribute('aria-hidden', 'true');
      }
      board.classList.toggle('new', i < step && depth > 0 && depthOf(board) === depth);
    });
    placeMark('expanding', depth > 0 ? pathBoardAt(depth - 1) : null);
    placeMark('chosen', depth > 0 ? pathBoardAt(depth) : null);
    byId('k').textContent = String(step);
    byId('outcome').hidden = step !== count;
    byId('count').hidden = step !== count;
    enableSteps();
    announce(newest);
    remember();
    if (step === count) pause();
  }

  function pause() {
    if (timer === null) return;
    window.clearInterval(timer);
    timer = null;
    byId('play').textContent = body.getAttribute('data-play');
  }

  function play() {
    if (step === count) show(1);
    timer = window.setInterval(function () { show(step + 1); }, delay);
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
    // The zoom's own keys choose its factor.
    if (event.target.tagName === 'SELECT') return;
    var onButton = event.target.tagName === 'BUTTON';
    var actions = {
      ArrowRight: function () { show(step + 1); },
      ArrowLeft: function () { show(step - 1); },
      Home: function () { show(1); },
      End: function () { show(count); }
    };
    // On a button, Space presses that button, as everywhere.
    if (event.key === ' ' && !onButton) actions[' '] = togglePlay;
    var action = actions[event.key];
    if (!action) return;
    event.preventDefault();
    if (event.key !== ' ') pause();
    action();
  }

  byId('first').addEventListener('click', function () { pause(); show(1); });
  byId('back').addEventListener('click', function () { pause(); show(step - 1); });
  byId('play').addEventListener('click', togglePlay);
  byId('next').addEventListener('click', function () { pause(); show(step + 1); });
  byId('last').addEventListener('click', function () { pause(); show(count); });
  Array.prototype.forEach.call(document.querySelectorAll('#speeds button'), function (button) {
    button.addEventListener('click', function () { setSpeed(button); });
  });
  byId('zoom').addEventListener('change', function (event) {
    zoomTo(Number(event.target.value));
  });
  zoomTo(Number(byId('zoom').value));
  document.addEventListener('keydown', onKey);
  window.addEventListener('hashchange', function () { pause(); show(stepFromAddress()); });
  if (count > 0) show(stepFromAddress());
}());
