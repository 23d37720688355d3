// SPDX-License-Identifier: GPL-3.0-or-later
// The page side of the translation, injected into every frame of the tab.
// It collects the visible text of the frame as text units and writes the
// translations back into the same text nodes (nodeValue only): elements,
// attributes, the page's scripts and listeners, form values and layout stay
// as they were. The service worker drives it (background.js).
(() => {
  if (globalThis.__pramik2Page) return;

  // Text that is code, preformatted, typed by the user or a form's value.
  // An option's text is its value when it has no value attribute, so
  // selects stay whole.
  const SKIP = 'script,style,noscript,template,textarea,pre,code,input,select,option,datalist';

  let items = []; // {node, lead, core, trail} or {title: true, core}

  function accept(node) {
    const parent = node.parentElement;
    if (!parent || !/\S/.test(node.nodeValue)) return false;
    if (parent.closest(SKIP)) return false;
    if (parent.isContentEditable) return false;
    return true;
  }

  // The frame's text units: the title (top frame) and then every text node
  // in document order, without its surrounding blanks.
  function collect() {
    items = [];
    if (window === window.top && /\S/.test(document.title)) items.push({ title: true, core: document.title.trim() });
    const root = document.body || document.documentElement;
    if (root) {
      const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT, {
        acceptNode: (n) => (accept(n) ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_REJECT),
      });
      for (let n = walker.nextNode(); n; n = walker.nextNode()) {
        const m = /^(\s*)([\s\S]*?)(\s*)$/.exec(n.nodeValue);
        items.push({ node: n, original: n.nodeValue, lead: m[1], core: m[2], trail: m[3] });
      }
    }
    return items.map((i) => i.core);
  }

  // Writes the translations of units start.. back. A node that the page has
  // changed since it was collected keeps the page's text.
  //
  // The host answers whole units; once it also gives each word's place in
  // the source and the translation, this is where the words are written one
  // by one into the nodes of the unit.
  function apply(start, texts) {
    let written = 0;
    texts.forEach((text, k) => {
      const item = items[start + k];
      if (!item) return;
      if (item.title) {
        document.title = text;
      } else {
        if (!item.node.isConnected || item.node.nodeValue !== item.original) return;
        item.node.nodeValue = item.lead + text + item.trail;
      }
      written++;
    });
    return written;
  }

  // ---- the notice: progress with a stop button, or an error ----

  let notice = null;

  function showNotice(text, kind) {
    if (window !== window.top) return;
    if (!notice) {
      const host = document.createElement('pramik2-notice');
      const shadow = host.attachShadow({ mode: 'closed' });
      const style = document.createElement('style');
      style.textContent =
        'div{position:fixed;z-index:2147483647;right:12px;bottom:12px;max-width:420px;' +
        'font:13px sans-serif;padding:8px 12px;border-radius:4px;box-shadow:0 1px 6px #0006;' +
        'background:#fff;color:#000}div.error{background:#fdd}button{margin-left:10px}';
      const box = document.createElement('div');
      const label = document.createElement('span');
      const button = document.createElement('button');
      button.type = 'button';
      box.append(label, button);
      shadow.append(style, box);
      notice = { host, box, label, button };
      notice.button.addEventListener('click', () => {
        if (notice.kind === 'progress') chrome.runtime.sendMessage({ pramik2: 'stop' });
        else hideNotice();
      });
      document.documentElement.appendChild(host);
    }
    notice.kind = kind;
    notice.box.className = kind;
    notice.label.textContent = text;
    notice.button.textContent = kind === 'progress' ? 'Zatrzymaj' : 'Zamknij';
  }

  function hideNotice() {
    if (notice) notice.host.remove();
    notice = null;
  }

  globalThis.__pramik2Page = { collect, apply, showNotice, hideNotice };
})();
