// The WebAssembly module is a file of its own beside this one, tarnvik.wasm.
// The page starts compiling it before this script has even loaded (see its
// index.html) and hands the compilation over as Module.compiledWasm, a
// promise of a WebAssembly.Module: the module then compiles while the page's
// scripts download and parse. Without one, the module is compiled here: in a
// browser fetched beside this script, under node read from beside this file
// (node has fetch() but it takes no file path). Any failure rejects the
// module's promise, so that the page can say it could not start.
if (!Module['instantiateWasm']) {
  Module['instantiateWasm'] = function (imports, receiveInstance) {
    var compiled = Module['compiledWasm'];
    if (!compiled) {
      compiled = ENVIRONMENT_IS_NODE
        ? new Promise(function (resolve) {
            resolve(WebAssembly.compile(getBinary(wasmBinaryFile)));
          })
        : getBinaryPromise().then(function (binary) {
            return WebAssembly.compile(binary);
          });
    }
    Promise.resolve(compiled)
      .then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) {
          receiveInstance(instance, module);
        });
      })
      .catch(readyPromiseReject);
    return {}; // the exports arrive through receiveInstance
  };
}
