// The engine in a worker of the page's own, so that no search holds the page up: the worker is
// made from the engine's script the page carries (<script id="engine">) and this file's
// answering part, and runs the engine's functions (web/EngineApi.js) as the page asks.
//   window.ravoEngineWorker.call(name, args)  a promise of the function's answer, the JSON
//                                              text; one call at a time is worked on, in turn
//   window.ravoEngineWorker.cancel()           drops the worker and every call it holds (they
//                                              fail with the reason 'cancelled'); a new worker
//                                              takes its place
// Where the page can make no worker, the calls run on the page on the engine it carries.
(function () {
  'use strict';

  // The worker's own part: the engine started once, each message answered in turn.
  function answering() {
    var ready = self.RavoEngine();
    self.onmessage = function (event) {
      var asked = event.data;
      ready.then(function (engine) {
        try {
          self.postMessage({id: asked.id, text: engine[asked.name].apply(null, asked.args)});
        } catch (error) {
          self.postMessage({id: asked.id, error: String(error)});
        }
      });
    };
  }

  var source = document.getElementById('engine');
  var worker = null;
  var waiting = {};
  var next = 1;
  var onPage = null;

  function start() {
    if (!source || typeof Worker !== 'function' || typeof Blob !== 'function') return null;
    try {
      var code = source.textContent + '\n(' + answering.toString() + ')();\n';
      var url = URL.createObjectURL(new Blob([code], {type: 'text/javascript'}));
      var made = new Worker(url);
      URL.revokeObjectURL(url);
      made.onmessage = function (event) {
        var answer = event.data;
        var call = waiting[answer.id];
        delete waiting[answer.id];
        if (!call) return;
        if (answer.error !== undefined) call.reject(new Error(answer.error));
        else call.resolve(answer.text);
      };
      made.onerror = function (event) {
        event.preventDefault();
        fail(new Error(event.message || 'the engine stopped'));
      };
      return made;
    } catch (error) {
      return null;
    }
  }

  function fail(reason) {
    var calls = waiting;
    waiting = {};
    Object.keys(calls).forEach(function (id) { calls[id].reject(reason); });
  }

  function callOnPage(name, args) {
    if (typeof window.RavoEngine !== 'function') {
      return Promise.reject(new Error('no engine'));
    }
    onPage = onPage || window.RavoEngine();
    return onPage.then(function (engine) { return engine[name].apply(null, args); });
  }

  function call(name, args) {
    worker = worker || start();
    if (!worker) return callOnPage(name, args);
    var id = next++;
    return new Promise(function (resolve, reject) {
      waiting[id] = {resolve: resolve, reject: reject};
      worker.postMessage({id: id, name: name, args: args});
    });
  }

  function cancel() {
    if (worker) worker.terminate();
    worker = null;
    fail(new Error('cancelled'));
  }

  window.ravoEngineWorker = {call: call, cancel: cancel};
}());
