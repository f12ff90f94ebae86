// The engine built to WebAssembly (web/RavoEngine.js) under node: its size, the time to start
// a fresh engine, the time to solve the largest tree of the described search (286 nodes) and
// to read its JSON, and the time to give the replay page the data it draws that tree from
// (with the fewest moves to the goal the page states), and that data's size. Medians over
// repeated runs; the machine's load weighs on every figure alike.
//
// Usage: node bench/wasm_engine_bench.js build/web/RavoEngine.js
"use strict";

const fs = require("fs");
const path = require("path");

const script = path.resolve(process.argv[2] || "build/web/RavoEngine.js");
const createEngine = require(script);
const LARGEST = [5, 0, 1, 7, 3, 2, 8, 6, 4];
const GOAL = [1, 2, 3, 4, 5, 6, 7, 8, 0];

// Wall-clock milliseconds since `since` (process.hrtime.bigint()).
function milliseconds(since) {
  return Number(process.hrtime.bigint() - since) / 1e6;
}

// The process's processor time in milliseconds since `since` (process.cpuUsage()): less moved
// by other programs on a busy machine than the wall clock.
function cpuMilliseconds(since) {
  const used = process.cpuUsage(since);
  return (used.user + used.system) / 1e3;
}

function median(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function report(name, value, unit) {
  console.log(name.padEnd(44) + String(value).padStart(12) + " " + unit);
}

// The module's own bytes: the base64 of the data URI the script carries.
function moduleBytes(text) {
  const found = /data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)/.exec(text);
  return found ? Buffer.from(found[1], "base64").length : 0;
}

async function timeStart(runs) {
  const times = [];
  for (let i = 0; i < runs; i++) {
    const since = process.hrtime.bigint();
    await createEngine();
    times.push(milliseconds(since));
  }
  return median(times);
}

// Wall-clock and processor medians of `runs` calls of `ask`, and what the last call answered.
function timeAnswers(runs, ask) {
  const wall = [];
  const cpu = [];
  let answer = null;
  for (let i = 0; i < runs; i++) {
    const since = process.hrtime.bigint();
    const cpuSince = process.cpuUsage();
    answer = ask();
    cpu.push(cpuMilliseconds(cpuSince));
    wall.push(milliseconds(since));
  }
  return { wall: median(wall), cpu: median(cpu), answer: answer };
}

function timeSolve(engine, runs, read) {
  const timed = timeAnswers(runs, () => {
    const answer = engine.solveJson(LARGEST, GOAL, "described", "");
    return read ? JSON.parse(answer).nodes.length : 0;
  });
  return { wall: timed.wall, cpu: timed.cpu, nodes: timed.answer };
}

async function main() {
  const text = fs.readFileSync(script, "utf8");
  report("script size (module as base64 inside)", Buffer.byteLength(text), "bytes");
  report("module size (WebAssembly)", moduleBytes(text), "bytes");
  report("start a fresh engine (median of 20)", (await timeStart(20)).toFixed(2), "ms");

  const fresh = await createEngine();
  const since = process.hrtime.bigint();
  const cpuSince = process.cpuUsage();
  fresh.solveJson(LARGEST, GOAL, "described", "");
  const cpu = cpuMilliseconds(cpuSince);
  report("first solve of the 286-node tree", milliseconds(since).toFixed(2), "ms");
  report("  the same, processor time", cpu.toFixed(2), "ms");

  const solved = timeSolve(fresh, 200, false);
  report("solve of the 286-node tree (median of 200)", solved.wall.toFixed(3), "ms");
  report("  the same, processor time", solved.cpu.toFixed(3), "ms");
  const read = timeSolve(fresh, 200, true);
  report("solve and JSON.parse, " + read.nodes + " nodes (median of 200)",
         read.wall.toFixed(3), "ms");
  report("  the same, processor time", read.cpu.toFixed(3), "ms");
  const replay = timeAnswers(200, () => fresh.descentJson(LARGEST, GOAL, "tree"));
  report("replay data of the tree (median of 200)", replay.wall.toFixed(3), "ms");
  report("  the same, processor time", replay.cpu.toFixed(3), "ms");
  report("  its size", Buffer.byteLength(replay.answer), "bytes");
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
