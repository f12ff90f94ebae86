// The player both replays of the page share: the step line, the buttons, play and pause at
// three speeds, the slider, the zoom, the keys (Space plays and pauses, the arrows step,
// Home and End jump), the address of the step and the page's one live region. A replay hands
// it what only the replay knows (window.ravoPlayer.load):
//   kind   which replay it is, as the page's replay place names it ('descent', 'steps')
//   last   its last step; step 0 is the start
//   beats  the beats a step is shown in (step 0 has one); the last beat shows it whole
//   show   function (k, whole, opening): shows step k, whole or its first beat alone
//   words  function (): what the live region says of the step shown; null while the step
//          is still to come, and the replay calls window.ravoPlayer.said() once it has come
//   zoom   function (factor): enlarges what the replay draws
//   fit    optional function (): the factor that fits the drawing to the window's width
// The address and the slider name the last step shown whole, so that a link opens the page
// at the moment the slider shows. While the replay plays, the live region speaks at most once
// a second.
window.ravoPlayer = (function () {
  'use strict';

  var body = document.body;
  var shown = null;
  var step = 0;
  var whole = true;
  var timer = null;
  var delay = 700;
  var speakingGap = 1000;
  var spokenAt = -Infinity;
  var waitingWords = null;

  function byId(id) {
    return document.getElementById(id);
  }

  // Whether the replay handed over stands in the page's replay place.
  function mounted() {
    var place = byId('replay');
    return shown !== null && place !== null && !place.hidden &&
      place.getAttribute('data-replay') === shown.kind;
  }

  function clamp(k) {
    return Math.min(Math.max(k, 0), shown.last);
  }

  function atEnd() {
    return step === shown.last && whole;
  }

  // The last step shown whole: the one before while a step shows its first beat.
  function wholeStep() {
    return whole ? step : step - 1;
  }

  // The step the address names; the start where it names none.
  function stepFromAddress() {
    var named = window.ravoAddress.step();
    if (named === null) return 0;
    return named === 'end' ? shown.last : clamp(named);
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

  // Says the step shown; a replay whose step comes later (from the page's worker) has no
  // words for it yet, and calls this again when it is shown.
  function said() {
    if (shown === null) return;
    var words = shown.words();
    if (words !== null) say(words);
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

  function show(k, withAllBeats, opening) {
    step = clamp(k);
    whole = withAllBeats || step === 0 || shown.beats === 1;
    byId('k').textContent = String(step);
    shown.show(step, whole, Boolean(opening));
    byId('slider').value = String(wholeStep());
    enableSteps();
    said();
    window.ravoAddress.keepStep(wholeStep() === shown.last ? 'end' : wholeStep());
    if (atEnd()) pause();
  }

  // One beat on: the rest of the step shown, or the next step's first beat.
  function forward() {
    if (!whole) show(step, true);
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

  function pressedDelay() {
    return Number(document.querySelector('#speeds [aria-pressed=true]').getAttribute('data-ms'));
  }

  function setSpeed(button) {
    Array.prototype.forEach.call(document.querySelectorAll('#speeds button'), function (other) {
      other.setAttribute('aria-pressed', String(other === button));
    });
    delay = pressedDelay();
    if (timer !== null) {
      pause();
      play();
    }
  }

  // The zoom's option of the factor, added in its place among the others where the list
  // lacks it.
  function zoomOption(select, factor) {
    var value = String(factor);
    var options = Array.prototype.slice.call(select.options);
    var found = options.filter(function (option) { return Number(option.value) === factor; });
    if (found.length) return found[0];
    var option = document.createElement('option');
    option.value = value;
    option.textContent = String(Math.round(factor * 100)) + select.getAttribute('data-percent');
    var after = options.filter(function (other) { return Number(other.value) > factor; });
    select.insertBefore(option, after.length ? after[0] : null);
    return option;
  }

  // The zoom the replay opens at: the one chosen or given on the command line, else the one
  // that fits its drawing to the window, whole hundredths, never below 100 % nor above the
  // most the list says.
  function firstZoom() {
    var select = byId('zoom');
    var fits = select.hasAttribute('data-fit') && !select.hasAttribute('data-chosen');
    if (fits && shown.fit) {
      var most = Number(select.getAttribute('data-fit'));
      var factor = Math.min(Math.max(Math.floor(shown.fit() * 100) / 100, 1), most);
      zoomOption(select, factor).selected = true;
    }
    shown.zoom(Number(select.value));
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
      End: function () { show(shown.last, true); }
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
    last: function () { pause(); show(shown.last, true); }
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
    if (!mounted() || event.target.id !== 'zoom') return;
    event.target.setAttribute('data-chosen', '1');
    shown.zoom(Number(event.target.value));
  }

  // The replay that stood in the page's replay place is gone.
  function stop() {
    pause();
    if (waitingWords !== null) window.clearTimeout(waitingWords);
    waitingWords = null;
    shown = null;
  }

  // Drives the replay, which stands in the page's replay place, from the address's step.
  function load(replay) {
    stop();
    shown = replay;
    byId('replay').hidden = false;
    byId('n').textContent = String(shown.last);
    byId('slider').max = String(shown.last);
    delay = pressedDelay();
    firstZoom();
    show(stepFromAddress(), true, true);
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

  return {load: load, stop: stop, said: said};
}());
