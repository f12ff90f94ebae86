// Printing the replay. The drawing is one picture as tall as the whole search, and paper would
// cut it through a row of boards and go on with empty pages below the boards shown so far.
// Before printing, the rows shown so far are copied, a small picture each, which the style
// keeps whole on a page; after printing the copies go. Pages without the drawing print as
// they are.
(function () {
  'use strict';

  var SVG = 'http://www.w3.org/2000/svg';
  // The drawing of the replay the page shows when it is printed.
  var drawing = null;
  // How far a row's picture reaches above and below its boards, for the marks' lines.
  var margin = 3;

  function isShown(element) {
    return element.getAttribute('display') !== 'none';
  }

  function topOf(element) {
    var found = /translate\(\s*[-\d.]+[\s,]+([-\d.]+)\s*\)/.exec(element.getAttribute('transform'));
    return found ? Number(found[1]) : 0;
  }

  // The shown boards and marks, by the row they stand in, top to bottom.
  function rowsShown() {
    var rows = {};
    var parts = drawing.querySelectorAll('[role=listitem], .mark');
    Array.prototype.forEach.call(parts, function (part) {
      if (!isShown(part)) return;
      var top = topOf(part);
      (rows[top] = rows[top] || []).push(part);
    });
    return Object.keys(rows).map(Number).sort(function (a, b) { return a - b; })
      .map(function (top) { return rows[top]; });
  }

  // The copy of a part: a mark's id becomes a class, as ids stay with the drawing.
  function copyOf(part) {
    var copy = part.cloneNode(true);
    copy.removeAttribute('role');
    copy.removeAttribute('aria-label');
    if (copy.id) {
      copy.classList.add(copy.id);
      copy.removeAttribute('id');
    }
    return copy;
  }

  function rowPicture(parts) {
    var top = Infinity;
    var bottom = -Infinity;
    parts.forEach(function (part) {
      var box = part.getBBox();
      top = Math.min(top, topOf(part) + box.y - margin);
      bottom = Math.max(bottom, topOf(part) + box.y + box.height + margin);
    });
    var width = drawing.viewBox.baseVal.width;
    var zoom = drawing.width.baseVal.value / width;
    var picture = document.createElementNS(SVG, 'svg');
    picture.setAttribute('class', 'printed-row');
    picture.setAttribute('viewBox', '0 ' + top + ' ' + width + ' ' + (bottom - top));
    picture.setAttribute('width', String(width * zoom));
    picture.setAttribute('height', String((bottom - top) * zoom));
    picture.setAttribute('style', drawing.getAttribute('style') || '');
    parts.forEach(function (part) { picture.appendChild(copyOf(part)); });
    return picture;
  }

  function layOut() {
    forget();
    drawing = document.getElementById('drawing');
    if (!drawing) return;
    var printed = document.createElement('div');
    printed.id = 'printed';
    printed.setAttribute('aria-hidden', 'true');
    rowsShown().forEach(function (parts) { printed.appendChild(rowPicture(parts)); });
    drawing.parentNode.insertBefore(printed, drawing.nextSibling);
  }

  function forget() {
    var printed = document.getElementById('printed');
    if (printed) printed.parentNode.removeChild(printed);
  }

  window.addEventListener('beforeprint', layOut);
  window.addEventListener('afterprint', forget);
}());
