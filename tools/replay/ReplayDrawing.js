// The drawing of the program's own search on the replay page, from its data (DescentData.h):
// each board a group placed as the view places it, named as the view names it, the one grid
// with the numbers in its cells, a line across a dropped one and its h below it. The
// marks the replay moves stay after the boards, so that they lie on top.
window.ravoDrawDescent = function (drawing, data) {
  'use strict';

  var SVG = 'http://www.w3.org/2000/svg';

  function shape(tag, attributes, text) {
    var made = document.createElementNS(SVG, tag);
    Object.keys(attributes).forEach(function (name) {
      made.setAttribute(name, String(attributes[name]));
    });
    if (text !== undefined) made.textContent = text;
    return made;
  }

  // A board's group: its name, its place, its colour (the path's once the search has chosen
  // it, with the class "onpath"), and for the replay its depth, the step that made it.
  function group(board) {
    var g = shape('g', {
      'role': 'listitem',
      'aria-label': board.name,
      'transform': 'translate(' + board.at[0] + ',' + board.at[1] + ')',
      'fill': board.path ? data.other : board.fill,
      'data-depth': board.depth
    });
    if (board.path) {
      g.setAttribute('data-path', '1');
      g.setAttribute('data-path-fill', board.fill);
    }
    if (board.dup) g.setAttribute('class', 'dup');
    g.appendChild(shape('use', {href: '#grid'}));
    board.cells.forEach(function (value, cell) {
      var at = {x: data.cellAt[cell][0], y: data.cellAt[cell][1]};
      if (value !== 0) g.appendChild(shape('text', at, String(value)));
    });
    if (board.dup) g.appendChild(shape('use', {href: '#s'}));
    g.appendChild(shape('text', {'class': 'h', x: data.noteAt[0], y: data.noteAt[1]}, board.h));
    return g;
  }

  Array.prototype.forEach.call(drawing.querySelectorAll('[role=listitem]'), function (old) {
    drawing.removeChild(old);
  });
  var width = data.size[0];
  var height = data.size[1];
  drawing.setAttribute('aria-label', data.drawing);
  drawing.setAttribute('width', String(width));
  drawing.setAttribute('height', String(height));
  drawing.setAttribute('viewBox', '0 0 ' + width + ' ' + height);
  drawing.setAttribute('style', '--note: ' + data.noteFont + 'px');
  var boards = document.createDocumentFragment();
  data.boards.forEach(function (board) { boards.appendChild(group(board)); });
  drawing.insertBefore(boards, drawing.querySelector('.mark'));
  return Array.prototype.slice.call(drawing.querySelectorAll('[role=listitem]'));
};
