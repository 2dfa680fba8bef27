// The calculation part of the sizing panel: a pipe by name typed into the
// window, the sizing sheet saved as a file and the results copied as text.
// The library looks the pipe up, writes the sheet, its name and the text;
// this only hands them to the browser, with the browser's clock reading.
'use strict';

(function (global) {
  // Today as the browser's clock reads it, in its time zone; the library
  // writes the date text.
  function today(now = new Date()) {
    return { year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate() };
  }

  // Hands text to the browser as a file to save, named fileName.
  function download(text, fileName, type) {
    const url = URL.createObjectURL(new Blob([text], { type }));
    const link = document.createElement('a');
    link.href = url;
    link.download = fileName;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 0);
  }

  // The clipboard API where the browser offers it (a secure context; file://
  // and the loopback address are), else the older copy command.
  async function copyText(text) {
    try {
      await navigator.clipboard.writeText(text);
      return true;
    } catch {
      const area = document.createElement('textarea');
      area.value = text;
      area.setAttribute('readonly', '');
      area.style.position = 'fixed';
      area.style.opacity = '0';
      const focused = document.activeElement;
      document.body.append(area);
      area.select();
      let copied = false;
      try {
        copied = document.execCommand('copy');
      } catch {
        copied = false;
      }
      area.remove();
      if (focused) focused.focus();
      return copied;
    }
  }

  function SheetPanel(module, view, section) {
    const api = view.api;

    // --- a pipe by name into the window's diameter box ---------------------
    const pipeForm = section.querySelector('#pipe-form');
    const pipeStatus = section.querySelector('#pipe-status');
    pipeForm.addEventListener('submit', (event) => {
      event.preventDefault();
      const name = pipeForm.elements.pipe.value.trim();
      if (!name) return;
      let typed;
      view.userEvent(() => {
        typed = api.typePipe(name);
      });
      notedPipe = typed.error ? '' : typed.pipe.name;
      pipeStatus.classList.toggle('error', Boolean(typed.error));
      pipeStatus.textContent = typed.error
        ? typed.error
        : `${typed.pipe.name}: inner diameter ${typed.pipe.inner} mm (outside ${typed.pipe.outside} mm, wall ${typed.pipe.wall} mm), typed into the window.`;
    });
    // The note goes once the window no longer shows that pipe: its
    // diameter typed over, or another pipe loaded with a project's point.
    let notedPipe = '';
    view.addListener(() => {
      if (!pipeStatus.classList.contains('error') && pipeStatus.textContent && api.pipe() !== notedPipe) {
        pipeStatus.textContent = '';
      }
    });

    // --- the sizing sheet and the results as text --------------------------
    const sheetForm = section.querySelector('#sheet-form');
    const sheetStatus = section.querySelector('#sheet-status');
    const say = (text, error = false) => {
      sheetStatus.classList.toggle('error', error);
      sheetStatus.textContent = text;
    };
    function saveSheet() {
      const refused = api.whyNoDocuments();
      if (refused) {
        say(`No sizing sheet: ${refused}`, true);
        return { refused };
      }
      const made = api.sizingSheet({
        project: sheetForm.elements.project.value,
        tag: sheetForm.elements.tag.value,
        customer: sheetForm.elements.customer.value,
        date: today(),
      });
      const { fileName } = made;
      download(made.html, fileName, 'text/html;charset=utf-8');
      say(
        made.chartError
          ? `Saved "${fileName}" without the range chart: ${made.chartError}`
          : `Saved "${fileName}": open it in the browser to print it or save it as PDF.`,
        Boolean(made.chartError),
      );
      return made;
    }
    async function copyResults() {
      const refused = api.whyNoDocuments();
      if (refused) {
        say(`Nothing copied: ${refused}`, true);
        return '';
      }
      const text = api.resultsText();
      const copied = await copyText(text);
      say(copied ? 'Copied the inputs and results, tab-separated.' : 'The browser did not allow copying.', !copied);
      return text;
    }
    sheetForm.addEventListener('submit', (event) => {
      event.preventDefault();
      saveSheet();
    });
    section.querySelector('#copy-results').addEventListener('click', copyResults);

    return { saveSheet, copyResults };
  }

  global.TarnvikSheetPanel = SheetPanel;
  // The project panel saves its documents the same way.
  global.TarnvikDocuments = { today, download };
})(window);
