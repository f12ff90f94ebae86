// A board of nine values (0 the blank) as a 3 × 3 table of the class given, read out as one
// picture by its name: the small boards of both replays.
window.ravoBoardGrid = function (values, name, className) {
  'use strict';
  var grid = document.createElement('table');
  grid.className = className;
  grid.setAttribute('role', 'img');
  grid.setAttribute('aria-label', name);
  for (var row = 0; row < 3; row++) {
    var line = grid.insertRow();
    // The name says the cells: they are not read again one by one.
    line.setAttribute('aria-hidden', 'true');
    for (var col = 0; col < 3; col++) {
      var value = String(values[row * 3 + col]);
      line.insertCell().textContent = value === '0' ? '' : value;
    }
  }
  return grid;
};
