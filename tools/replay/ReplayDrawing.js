// What the replay page draws of the program's own search from its data (DescentData.h): the
// drawing, each board a group placed as the view places it, named as the view names it, the
// one grid with the numbers in its cells, a line across a dropped one and its h below it; the
// small boards of the start and the goal with the outcome; and the greedy path beside a
// shortest one.
window.ravoDescentDrawing = (function () {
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
  function group(data, board) {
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

  // The boards in the drawing, before its marks, so that the marks lie on top; in drawing
  // order.
  function boards(drawing, data) {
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
    var made = document.createDocumentFragment();
    data.boards.forEach(function (board) { made.appendChild(group(data, board)); });
    drawing.insertBefore(made, drawing.querySelector('.mark'));
    return Array.prototype.slice.call(drawing.querySelectorAll('[role=listitem]'));
  }

  // A small board under its caption.
  function smallBoard(figure, board) {
    var old = figure.querySelector('table');
    if (old) figure.removeChild(old);
    figure.appendChild(window.ravoBoardGrid(board.cells, board.name, 'small'));
  }

  function element(tag, className, text) {
    var made = document.createElement(tag);
    if (className) made.className = className;
    if (text !== undefined) made.textContent = text;
    return made;
  }

  // The start and the goal, the outcome a line each after its word, the node count and
  // whether the goal can be reached.
  function panel(part, data) {
    var figures = part.querySelectorAll('figure');
    smallBoard(figures[0], data.start);
    smallBoard(figures[1], data.goal);
    var outcome = part.querySelector('#outcome');
    while (outcome.childNodes.length > 1) outcome.removeChild(outcome.lastChild);
    data.outcome.forEach(function (text, i) {
      if (i > 0) outcome.appendChild(document.createTextNode(' '));
      outcome.appendChild(element('span', 'line', text));
    });
    part.querySelector('#count').textContent = data.count;
    part.querySelector('#meaning').textContent = data.meaning;
    part.querySelector('#reach').textContent = data.reach;
  }

  // Each path a row of small boards under its heading.
  function comparison(part, rows) {
    part.textContent = '';
    rows.forEach(function (row) {
      var line = element('div', 'boards');
      row.boards.forEach(function (board) {
        var figure = element('figure');
        figure.appendChild(element('figcaption', '', board.caption));
        smallBoard(figure, board);
        line.appendChild(figure);
      });
      var path = element('div', 'pathrow');
      path.appendChild(element('h2', '', row.heading));
      path.appendChild(line);
      part.appendChild(path);
    });
  }

  return {boards: boards, panel: panel, comparison: comparison};
}());
