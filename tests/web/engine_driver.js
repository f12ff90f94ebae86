// Runs the engine's WebAssembly module (web/RavoEngine.js) under node for the test beside it:
// reads one JSON object from standard input, {"solve": [[start, goal, algorithm, heuristic,
// weight], ...] (the weight may be left out), "parse": [text, ...], "bad": [[start, goal], ...], "digest": bool}, and writes one
// back: the answer of solveJson per search (with "digest", its SHA-256 and its first 200
// characters instead: a breadth-first search answers with megabytes), of parseCell per text,
// and for each bad pair the error solveJson threw (null when it threw none); "steps" asks
// stepsRun as "solve" asks solveJson and answers with the objects it gives, "checks" asks
// stepsCheck alike; "at", [[[start, goal, ...words], k, from, count], ...], runs the search
// and answers with the object stepAt gives for step k (or the error it threw); "descent",
// [[start, goal, mode], ...], asks descentJson and answers with the texts it gives; "compare",
// [[start, goal, weight], ...], asks compareJson and answers with the objects it gives (or the
// error it threw).
//
// Usage: node engine_driver.js PATH-TO-RavoEngine.js < requests.json
"use strict";

const crypto = require("crypto");
const path = require("path");
const createEngine = require(path.resolve(process.argv[2]));

function readAll(stream) {
  return new Promise((resolve) => {
    const parts = [];
    stream.on("data", (part) => parts.push(part));
    stream.on("end", () => resolve(Buffer.concat(parts).toString("utf8")));
  });
}

function thrown(run) {
  try {
    run();
    return null;
  } catch (error) {
    return error.name + ": " + error.message;
  }
}

function digested(text) {
  const sha256 = crypto.createHash("sha256").update(text, "utf8").digest("hex");
  return { sha256: sha256, head: text.slice(0, 200) };
}

async function main() {
  const request = JSON.parse(await readAll(process.stdin));
  const engine = await createEngine();
  const solve = (args) => engine.solveJson(...args);
  const answer = {
    solve: (request.solve || []).map(request.digest ? (args) => digested(solve(args)) : solve),
    parse: (request.parse || []).map((text) => engine.parseCell(text)),
    bad: (request.bad || []).map(([start, goal]) => thrown(() => engine.solveJson(start, goal))),
    steps: (request.steps || []).map((args) => JSON.parse(engine.stepsRun(...args))),
    checks: (request.checks || []).map((args) => JSON.parse(engine.stepsCheck(...args))),
    at: (request.at || []).map(([args, ...step]) => {
      engine.stepsRun(...args);
      let answer = null;
      const error = thrown(() => { answer = JSON.parse(engine.stepAt(...step)); });
      return error === null ? answer : error;
    }),
    descent: (request.descent || []).map((args) => engine.descentJson(...args)),
    compare: (request.compare || []).map((args) => {
      let answer = null;
      const error = thrown(() => { answer = JSON.parse(engine.compareJson(...args)); });
      return error === null ? answer : error;
    }),
  };
  process.stdout.write(JSON.stringify(answer));
}

main().catch((error) => {
  process.stderr.write(String(error && error.stack || error) + "\n");
  process.exit(1);
});
