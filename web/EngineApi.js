// The engine's face to the page: boards as arrays of nine integers, words and answers as
// strings. Runs inside the module, after its runtime; the page calls
//   RavoEngine().then(function (engine) { ... engine.solveJson(start, goal, "described", "") })
// and reads the JSON text ravo-solve --json prints for the same search, or a refusal.

// The UTF-8 bytes of a text in memory of the engine's own; handed to `use`, then freed.
function ravoWithText(text, use) {
  var size = lengthBytesUTF8(text);
  var at = _malloc(size + 1);
  stringToUTF8(text, at, size + 1);
  try {
    return use(at, size);
  } finally {
    _free(at);
  }
}

function ravoCheckBoard(board, what) {
  var fits = Array.isArray(board) && board.length === 9 && board.every(function (value) {
    return Number.isInteger(value) && value >= -2147483648 && value <= 2147483647;
  });
  if (!fits) throw new RangeError(what + " must be nine 32-bit integers");
}

// The value of a typed cell by the advanced dialog's integer rule, or null for no integer.
Module["parseCell"] = function (text) {
  var value = _malloc(4);
  try {
    var ok = ravoWithText(String(text), function (at, size) {
      return _RavoParseCell(at, size, value);
    });
    return ok ? HEAP32[value >> 2] : null;
  } finally {
    _free(value);
  }
};

var ravoCellReadings = [null, "NoInteger", "PastTheRange"];

// A typed cell by the same rule, saying why it is refused: {value: n}, or {refused:
// "NoInteger"}, or {refused: "PastTheRange"} for an integer past the 32-bit range.
Module["readCell"] = function (text) {
  var value = _malloc(4);
  try {
    var reading = ravoWithText(String(text), function (at, size) {
      return _RavoReadCell(at, size, value);
    });
    return reading === 0 ? {value: HEAP32[value >> 2]} : {refused: ravoCellReadings[reading]};
  } finally {
    _free(value);
  }
};

// A board whose fewest moves to the goal are exactly `moves`, chosen by `pick`, two 32-bit
// words (from crypto.getRandomValues): {board: [...], farthest: n}; {refused: "GoalRefused"}
// for a goal that is no arrangement of 0 to 8; {refused: "Distance", farthest: n} for moves
// outside 0 to n, the most moves any board of the goal's class needs.
Module["randomBoard"] = function (goal, moves, pick) {
  ravoCheckBoard(goal, "goal");
  if (!Number.isInteger(moves) || moves < -2147483648 || moves > 2147483647) {
    throw new RangeError("moves must be a 32-bit integer");
  }
  var words = Array.prototype.slice.call(pick || []);
  if (words.length !== 2 || !words.every(function (word) {
    return Number.isInteger(word) && word >= 0 && word <= 4294967295;
  })) {
    throw new RangeError("pick must be two 32-bit words");
  }
  var boards = _malloc(18 * 4);
  try {
    HEAP32.set(goal, boards >> 2);
    var farthest = _RavoRandomBoard(boards, moves, words[0], words[1], boards + 36);
    if (farthest < 0) return {refused: "GoalRefused"};
    if (moves < 0 || moves > farthest) return {refused: "Distance", farthest: farthest};
    return {board: Array.from(HEAP32.subarray((boards >> 2) + 9, (boards >> 2) + 18)),
            farthest: farthest};
  } finally {
    _free(boards);
  }
};

// The words as texts in the module's memory, in turn, then use(their addresses).
function ravoWithTexts(words, use, at) {
  if (words.length === 0) return use(at || []);
  return ravoWithText(String(words[0] || ""), function (wordAt) {
    return ravoWithTexts(words.slice(1), use, (at || []).concat([wordAt]));
  });
}

function ravoAsk(exported, start, goal, algorithm, heuristic, weight, limit) {
  ravoCheckBoard(start, "start");
  ravoCheckBoard(goal, "goal");
  var boards = _malloc(18 * 4);
  try {
    HEAP32.set(start, boards >> 2);
    HEAP32.set(goal, (boards >> 2) + 9);
    return ravoWithTexts([algorithm, heuristic, weight, limit], function (at) {
      return UTF8ToString(exported(boards, boards + 36, at[0], at[1], at[2], at[3]));
    });
  } finally {
    _free(boards);
  }
}

// The JSON text of the search of start towards goal ("" words take the defaults; the weight
// and the depth limit, texts as ravo-solve --weight and --limit take them, may be left out,
// but a search that takes a limit needs one).
Module["solveJson"] = function (start, goal, algorithm, heuristic, weight, limit) {
  return ravoAsk(_RavoSolveJson, start, goal, algorithm, heuristic, weight, limit);
};

// The program's own search as the replay page draws it, in JSON (web/EngineDescent.h), with
// the view mode's word ("tree" or "result"), or a refusal.
Module["descentJson"] = function (start, goal, mode) {
  return ravoAsk(function (startAt, goalAt, modeAt) {
    return _RavoDescentJson(startAt, goalAt, modeAt);
  }, start, goal, mode, "", "");
};

// Every search on the pair, a row each, as the page shows them beside the replay
// (web/EngineCompare.h), a search that takes a weight with `weight` ("" or left out: its
// default); or a refusal.
Module["compareJson"] = function (start, goal, weight) {
  return ravoAsk(function (startAt, goalAt, algorithmAt, heuristicAt, weightAt) {
    return _RavoCompareJson(startAt, goalAt, weightAt);
  }, start, goal, "", "", weight);
};

// The replay of a search other than the program's own a step at a time (web/EngineSteps.h):
// the refusal of a pair, or {} where it may run, without running it; the run, kept for the
// steps asked after it; and step k with up to frontCount entries of the frontier from
// frontFrom on.
Module["stepsCheck"] = function (start, goal, algorithm, heuristic, weight) {
  return ravoAsk(_RavoStepsCheck, start, goal, algorithm, heuristic, weight);
};

Module["stepsRun"] = function (start, goal, algorithm, heuristic, weight) {
  return ravoAsk(_RavoStepsRun, start, goal, algorithm, heuristic, weight);
};

// A step and a window of a list of it, as three integers from 0.
function ravoStepWindow(k, from, count) {
  [k, from, count].forEach(function (value) {
    if (!Number.isInteger(value) || value < 0 || value > 2147483647) {
      throw new RangeError("a step and its list's window must be integers from 0");
    }
  });
}

Module["stepAt"] = function (k, frontFrom, frontCount) {
  ravoStepWindow(k, frontFrom, frontCount);
  return UTF8ToString(_RavoStepAt(k, frontFrom, frontCount));
};

// The boards closed by step k of the run kept, in the order taken off, count of them from on.
Module["closedAt"] = function (k, from, count) {
  ravoStepWindow(k, from, count);
  return UTF8ToString(_RavoClosedAt(k, from, count));
};
