// The comparison under the replay: once a board is solved, every search on the same boards, a
// row each, as the engine computes them in the page's worker (compareJson, whose rows are
// ravo-solve --compare's, with their words): the fewest moves above the table, each row's name
// a link to that search's replay at the page's own address ("#start=...&goal=...&algorithm=
// ...&heuristic=...&weight=...&step=end", which the input panel's script solves in this page),
// and the row of the replay shown marked (aria-current and a word beside its name). The input
// panel's script says what it solved and when it withdrew the replay
// (window.ravoCompare.show, hide); a written replay, named on the section, is compared as the
// page opens. A pair the searches do not take (unlike parity, a board that is no arrangement of
// 0 to 8) has no table: the replay or the panel says why.
window.ravoCompare = (function () {
  'use strict';

  var section = document.getElementById('searches');
  var made = null;     // the boards and weight of the table shown: {boards, weight}
  var shown = null;    // the search of the replay shown: {algorithm, heuristic}
  var generation = 0;  // one more for each table asked: answers for an older one are dropped

  function byId(id) {
    return document.getElementById(id);
  }

  function numbers(text) {
    return text ? text.split(',').map(Number) : [];
  }

  // The address of a row's replay, in the words of the panel's address.
  function address(start, goal, row) {
    var parts = ['start=' + start.join(','), 'goal=' + goal.join(','),
                 'algorithm=' + row.algorithm];
    if (row.heuristic) parts.push('heuristic=' + row.heuristic);
    if (row.weight !== undefined) parts.push('weight=' + row.weight);
    return '#' + parts.concat(['step=end']).join('&');
  }

  function cell(tag, text) {
    var element = document.createElement(tag);
    element.textContent = text;
    return element;
  }

  function tableRow(start, goal, row) {
    var tr = document.createElement('tr');
    tr.setAttribute('data-algorithm', row.algorithm);
    tr.setAttribute('data-heuristic', row.heuristic);
    var name = cell('th', '');
    name.scope = 'row';
    // A search the page does not replay has its name alone.
    if (row.replayed) {
      var link = cell('a', row.name);
      link.href = address(start, goal, row);
      name.appendChild(link);
    } else {
      name.textContent = row.name;
    }
    tr.appendChild(name);
    [row.outcome, row.movesText, String(row.expanded), String(row.generated), row.childrenText,
     row.shortestText].forEach(function (text) { tr.appendChild(cell('td', text)); });
    return tr;
  }

  function fill(start, goal, answer) {
    byId('searches-fewest').textContent = answer.fewestLine;
    var rows = byId('searches-rows');
    rows.textContent = '';
    answer.rows.forEach(function (row) { rows.appendChild(tableRow(start, goal, row)); });
  }

  // The row of the replay shown, and only it, marked, its word beside its name.
  function markShown() {
    byId('searches-rows').querySelectorAll('tr').forEach(function (tr) {
      var current = shown !== null && tr.getAttribute('data-algorithm') === shown.algorithm &&
        tr.getAttribute('data-heuristic') === shown.heuristic;
      var mark = tr.querySelector('.shown-mark');
      if (mark) mark.remove();
      tr.removeAttribute('aria-current');
      if (!current) return;
      tr.setAttribute('aria-current', 'true');
      mark = cell('span', section.getAttribute('data-shown-mark'));
      mark.className = 'shown-mark';
      tr.querySelector('th').appendChild(mark);
    });
  }

  function hide() {
    generation += 1;
    made = null;
    shown = null;
    if (section) section.hidden = true;
  }

  // The table of the boards solved, the search shown marked: asked of the engine unless the
  // table shown is of these boards already, with the weight asked for. A search that takes no
  // weight keeps the weight of the table shown.
  function show(start, goal, algorithm, heuristic, weight) {
    if (!section) return;
    shown = {algorithm: algorithm, heuristic: heuristic || ''};
    var boards = start.join(',') + '/' + goal.join(',');
    var same = made !== null && made.boards === boards;
    var tableWeight = weight || (same ? made.weight : '');
    if (same && made.weight === tableWeight) {
      markShown();
      return;
    }
    generation += 1;
    var asked = generation;
    made = null;
    section.hidden = true;
    window.ravoEngineWorker.call('compareJson', [start, goal, tableWeight]).then(function (text) {
      if (asked !== generation) return;
      var answer = JSON.parse(text);
      if (answer.refused) return;
      fill(start, goal, answer);
      made = {boards: boards, weight: tableWeight};
      markShown();
      section.hidden = false;
    }, function () {});
  }

  if (section && section.hasAttribute('data-start')) {
    show(numbers(section.getAttribute('data-start')), numbers(section.getAttribute('data-goal')),
         section.getAttribute('data-algorithm'), section.getAttribute('data-heuristic'),
         section.getAttribute('data-weight'));
  }

  return {show: show, hide: hide};
}());
