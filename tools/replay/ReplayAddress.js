// The page's address: it names the step a replay shows ("#step=5", "#step=end") beside what
// else it holds ("#start=...&goal=...&algorithm=...&step=5"), so that a link opens the page at
// one moment.
window.ravoAddress = (function () {
  'use strict';

  // The address in place of the page's; a page opened where it cannot change works without.
  function replace(address) {
    if (window.location.hash === address) return;
    try {
      window.history.replaceState(null, '', address);
    } catch (refused) {
      // The replay goes on at the old address.
    }
  }

  return {
    // The step the address names: a number, or 'end'; null where it names none.
    step: function () {
      var found = /(?:^#|&)step=(\d+|end)(?:&|$)/.exec(window.location.hash);
      if (!found) return null;
      return found[1] === 'end' ? 'end' : parseInt(found[1], 10);
    },
    // Names the step ('end' for the last), keeping what else the address holds.
    keepStep: function (step) {
      var parts = window.location.hash.replace(/^#/, '').split('&').filter(function (part) {
        return part !== '' && part.indexOf('step=') !== 0;
      });
      replace('#' + parts.concat(['step=' + step]).join('&'));
    },
    replace: replace
  };
}());
