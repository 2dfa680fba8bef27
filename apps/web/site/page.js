// Starts the page: loads the calculator's WebAssembly module, builds the
// window's view and the sizing panel, fits the window to narrow screens and
// shows the window's message box as a modal dialog.
'use strict';

(function () {
  const root = document.getElementById('window');
  const scaler = root.parentElement;
  const main = document.querySelector('main');

  // --- the message box: modal, one at a time, answered with OK ------------
  const dialog = document.getElementById('message-box');
  const pending = [];
  function showNextMessage() {
    const message = pending.shift();
    if (!message) return;
    document.getElementById('message-caption').textContent = message.caption;
    document.getElementById('message-text').textContent = message.text;
    dialog.showModal();
  }
  function showMessage(text, caption) {
    pending.push({ text, caption });
    if (!dialog.open) showNextMessage();
  }
  dialog.addEventListener('close', showNextMessage);

  // --- narrow screens: the window scales down to the width it has ----------
  // (as the window the page was built with does until this one is live)
  const firstWindow = window.tarnvikFirstWindow;
  function fitWindow(module, width, height) {
    firstWindow.scaleWindow(width, height);
    // The logo is placed from the window's outer size: the client area with
    // the title bar and frame around it, which do not scale.
    const frame = scaler.parentElement;
    const logo = root.querySelector('.logo');
    // The list of marked boxes under the window is no part of its frame.
    const marks = frame.querySelector('.box-marks');
    const marksHeight = marks && !marks.hidden ? marks.getBoundingClientRect().height + parseFloat(getComputedStyle(marks).marginTop) : 0;
    const at = module.logoTopLeft(
      width + frame.offsetWidth - scaler.offsetWidth,
      height + frame.offsetHeight - scaler.offsetHeight - marksHeight,
      logo.width,
      logo.height,
    );
    logo.style.left = `${at.x}px`;
    logo.style.top = `${at.y}px`;
    logo.hidden = false; // hidden until placed, not shown where it falls first
  }

  function fail(error) {
    const note = document.getElementById('load-error');
    note.textContent = `The calculator could not start: ${error && error.message ? error.message : error}`;
    note.hidden = false;
    throw error;
  }

  // Marks for the start-up bench: scripts run, module ready, the live window
  // in place (the first results were shown when the page was parsed).
  performance.mark('tarnvik:scripts');
  createTarnvik({ compiledWasm: window.tarnvikWasm })
    .then((module) => {
      performance.mark('tarnvik:module');
      const api = new module.Window();
      const info = api.info();
      document.getElementById('window-title').textContent = info.caption;
      document.title = info.caption;
      // The live window takes over the one the page was built with (or,
      // from another build, replaces it) in this one task.
      firstWindow.observer.disconnect();
      const view = new TarnvikWindowView(module, api, root, showMessage);
      firstWindow.release();
      root.removeAttribute('aria-busy');
      fitWindow(module, info.width, info.height);
      new ResizeObserver(() => fitWindow(module, info.width, info.height)).observe(main);
      const live = performance.mark('tarnvik:live');
      // For the browser tests and the console.
      window.tarnvik = {
        module,
        api,
        view,
        firstResultMs: performance.getEntriesByName('tarnvik:first-result')[0].startTime,
        liveMs: live.startTime,
      };
      // The sizing panel once the window has been painted: its first search
      // takes longer than the window's start-up.
      requestAnimationFrame(() =>
        setTimeout(() => {
          const panel = document.getElementById('sizing');
          window.tarnvik.sizing = TarnvikSizingPanel(module, view, panel);
          window.tarnvik.sheet = TarnvikSheetPanel(module, view, panel);
          window.tarnvik.project = TarnvikProjectPanel(module, view, document.getElementById('project'));
          document.documentElement.dataset.ready = 'true';
        }),
      );
    })
    .catch(fail);
})();
