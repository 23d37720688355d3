// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker: translates the page of a tab in place through the
// native host org.pramik2.translator (the program installed with the
// translator). pramik2TranslateTab(tabId, dir) does one page; the toolbar
// button and the context menu call it, and stop it.
//
// A run: the content script is put into every frame of the tab, each frame
// gives its text units (the title, and the sentences of each block with the
// text nodes they are made of), the units go to the host in requests of
// limited size, and each answer is written back into its frame at once, so
// the page shows the translation as it grows. A stop ends the run between two
// requests; what was written stays.

const HOST = 'org.pramik2.translator';
const MAX_UNITS = 100; // units in one request
const MAX_CHARS = 32 * 1024; // characters in one request, far below the host's 1 MiB

const TEXTS = {
  'ru-pl': 'Tłumacz z rosyjskiego na polski',
  'pl-ru': 'Tłumacz z polskiego na rosyjski',
  stop: 'Zatrzymaj tłumaczenie',
  progress: 'Pramik2: tłumaczenie strony…',
  failed: 'Pramik2: nie udało się przetłumaczyć strony: ',
  noHost:
    'Pramik2: nie znaleziono programu tłumaczącego. Zainstaluj dodatek programem Konfigurator ' +
    '(wiersz przeglądarki) i uruchom przeglądarkę ponownie.',
  busy: 'Ta strona jest już tłumaczona.',
  badDir: 'Nieznany kierunek tłumaczenia: ',
};

const runs = new Map(); // tabId -> run
let lastDirection = 'ru-pl';

class Stopped extends Error {}

// ---- the native host ----

function openHost(run) {
  run.port = chrome.runtime.connectNative(HOST);
  run.pending = new Map();
  run.nextId = 1;
  run.port.onMessage.addListener((answer) => {
    const waiting = run.pending.get(answer && answer.id);
    if (!waiting) {
      // An answer to no request (the host could not read one): the oldest waits for it.
      const first = run.pending.values().next().value;
      if (first && answer && answer.error) first.reject(new Error(answer.error));
      return;
    }
    if (answer.error) waiting.reject(new Error(answer.error));
    else if (!Array.isArray(answer.units) || answer.units.length !== waiting.count)
      waiting.reject(new Error('odpowiedź programu nie pasuje do żądania'));
    else waiting.resolve(answer.units);
  });
  run.port.onDisconnect.addListener((port) => {
    // Chromium tells why in lastError, Firefox in the port's error.
    const error = (port && port.error) || chrome.runtime.lastError;
    const reason = run.stopped
      ? new Stopped()
      : new Error(error && /not found|no such native application/i.test(error.message) ? TEXTS.noHost
                  : (error && error.message) || 'program tłumaczący zakończył pracę');
    for (const waiting of run.pending.values()) waiting.reject(reason);
    run.pending.clear();
    run.port = null;
    run.lost = reason;
  });
}

function ask(run, dir, units) {
  if (run.stopped) return Promise.reject(new Stopped());
  if (!run.port) return Promise.reject(run.lost || new Error('program tłumaczący zakończył pracę'));
  const id = run.nextId++;
  return new Promise((resolve, reject) => {
    run.pending.set(id, {
      count: units.length,
      resolve: (v) => (run.pending.delete(id), resolve(v)),
      reject: (e) => (run.pending.delete(id), reject(e)),
    });
    run.port.postMessage({ id, dir, units });
  });
}

// ---- the page ----

function inFrame(tabId, frameId, func, args = []) {
  return chrome.scripting
    .executeScript({ target: { tabId, frameIds: [frameId] }, func, args })
    .then((r) => r[0] && r[0].result);
}

function notice(tabId, text, kind) {
  return inFrame(tabId, 0, (t, k) => globalThis.__pramik2Page && globalThis.__pramik2Page.showNotice(t, k), [
    text,
    kind,
  ]).catch(() => {});
}

function badge(tabId, text, title) {
  chrome.action.setBadgeText({ tabId, text }).catch(() => {});
  if (title) chrome.action.setTitle({ tabId, title }).catch(() => {});
}

// A unit is a text (the title) or a block's sentences with their runs.
function unitLength(unit) {
  return typeof unit === 'string' ? unit.length : unit.text.length + 8 * unit.runs.length;
}

function batches(units) {
  const out = [];
  let start = 0;
  while (start < units.length) {
    let end = start;
    let chars = 0;
    while (end < units.length && end - start < MAX_UNITS && (end === start || chars + unitLength(units[end]) <= MAX_CHARS)) {
      chars += unitLength(units[end]);
      end++;
    }
    out.push([start, end]);
    start = end;
  }
  return out;
}

// Translates the page of the tab in place; resolves with the counts when
// the page is done or stopped, rejects (after showing the error in the
// page and on the button) when it could not be translated.
async function pramik2TranslateTab(tabId, dir) {
  if (dir !== 'ru-pl' && dir !== 'pl-ru') throw new Error(TEXTS.badDir + dir);
  if (runs.has(tabId)) throw new Error(TEXTS.busy);
  const run = { stopped: false, port: null };
  runs.set(tabId, run);
  lastDirection = dir;
  updateMenus();
  let units = 0;
  let done = 0;
  try {
    await chrome.scripting.executeScript({ target: { tabId, allFrames: true }, files: ['content.js'] });
    const frames = await chrome.scripting.executeScript({
      target: { tabId, allFrames: true },
      func: () => globalThis.__pramik2Page.collect(),
    });
    units = frames.reduce((n, f) => n + (f.result ? f.result.length : 0), 0);
    badge(tabId, '0%', TEXTS.stop);
    await notice(tabId, TEXTS.progress + ' 0%', 'progress');
    openHost(run);
    // One request ahead: the host translates the next batch while this one
    // is written into the page.
    const work = [];
    for (const frame of frames)
      for (const [start, end] of batches(frame.result || [])) work.push({ frame, start, end });
    const request = (w) => ask(run, dir, w.frame.result.slice(w.start, w.end));
    let next = work.length ? request(work[0]) : null;
    let shown = Date.now();
    for (let k = 0; k < work.length; k++) {
      const w = work[k];
      const translated = await next;
      next = k + 1 < work.length ? request(work[k + 1]) : null;
      if (next) next.catch(() => {}); // a failure is taken up when it is awaited
      await inFrame(tabId, w.frame.frameId, (s, t) => globalThis.__pramik2Page.apply(s, t), [w.start, translated]);
      done += w.end - w.start;
      const percent = Math.floor((100 * done) / Math.max(units, 1)) + '%';
      badge(tabId, percent);
      if (Date.now() - shown > 250) {
        shown = Date.now();
        await notice(tabId, TEXTS.progress + ' ' + percent, 'progress');
      }
    }
    return { units, done, stopped: false };
  } catch (e) {
    if (e instanceof Stopped) return { units, done, stopped: true };
    const message = e && e.message && e.message.startsWith('Pramik2:') ? e.message : TEXTS.failed + (e && e.message);
    badge(tabId, '!', message);
    run.failed = true;
    await notice(tabId, message, 'error');
    throw new Error(message);
  } finally {
    if (run.port) run.port.disconnect();
    runs.delete(tabId);
    updateMenus();
    if (!run.failed) {
      badge(tabId, '', TEXTS[lastDirection]);
      await inFrame(tabId, 0, () => globalThis.__pramik2Page && globalThis.__pramik2Page.hideNotice()).catch(() => {});
    }
  }
}
globalThis.pramik2TranslateTab = pramik2TranslateTab;

// Stops the run of the tab; the units written so far stay.
function pramik2StopTab(tabId) {
  const run = runs.get(tabId);
  if (!run) return false;
  run.stopped = true;
  if (run.port) {
    run.port.disconnect();
    for (const waiting of run.pending.values()) waiting.reject(new Stopped());
    run.port = null;
  }
  return true;
}
globalThis.pramik2StopTab = pramik2StopTab;

// ---- the button and the menu ----

function start(tabId, dir) {
  pramik2TranslateTab(tabId, dir).catch(() => {}); // shown to the user already
}

function updateMenus() {
  // The stop entry is there only while a page is being translated.
  chrome.contextMenus.update('pramik2-stop', { enabled: runs.size > 0 }, () => void chrome.runtime.lastError);
}

chrome.runtime.onInstalled.addListener(() => {
  chrome.contextMenus.removeAll(() => {
    const contexts = ['page', 'frame', 'selection', 'link', 'image'];
    chrome.contextMenus.create({ id: 'pramik2-ru-pl', title: TEXTS['ru-pl'], contexts });
    chrome.contextMenus.create({ id: 'pramik2-pl-ru', title: TEXTS['pl-ru'], contexts });
    chrome.contextMenus.create({ id: 'pramik2-stop', title: TEXTS.stop, contexts, enabled: false });
  });
});

chrome.contextMenus.onClicked.addListener((info, tab) => {
  if (!tab || tab.id === undefined) return;
  if (info.menuItemId === 'pramik2-stop') pramik2StopTab(tab.id);
  else if (info.menuItemId === 'pramik2-ru-pl') start(tab.id, 'ru-pl');
  else if (info.menuItemId === 'pramik2-pl-ru') start(tab.id, 'pl-ru');
});

// The button translates in the last direction used; while the page is
// being translated it stops.
chrome.action.onClicked.addListener((tab) => {
  if (!pramik2StopTab(tab.id)) start(tab.id, lastDirection);
});

// The stop button of the notice in the page.
chrome.runtime.onMessage.addListener((message, sender) => {
  if (message && message.pramik2 === 'stop' && sender.tab) pramik2StopTab(sender.tab.id);
});
