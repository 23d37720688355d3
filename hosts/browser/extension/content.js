// SPDX-License-Identifier: GPL-3.0-or-later
// The page side of the translation, injected into every frame of the tab.
// It gathers the text of each block (paragraph, list item, cell, heading…)
// with its inline elements into whole sentences, so that a sentence with a
// bold word or a link in the middle reaches the translator whole, and
// writes each translated word back into the text node its source came from
// (nodeValue only): elements, attributes, the page's scripts and
// listeners, form values and layout stay as they were. The service worker
// drives it (background.js).
(() => {
  if (globalThis.__pramik2Page) return;

  // Elements whose text is no text of the page to read: they are left out,
  // and the words on both sides of them stay one sentence.
  const HIDDEN = new Set(['script', 'style', 'noscript', 'template', 'datalist', 'wbr', 'pramik2-notice']);
  // Elements that are not translated and hold no text to translate (code,
  // preformatted text, form fields, images and other embedded content): in a
  // sentence they stand where they are between its words, as objects.
  const OBJECTS = new Set([
    'pre', 'code', 'textarea', 'input', 'select', 'option', 'img', 'picture', 'svg', 'math', 'canvas',
    'video', 'audio', 'iframe', 'frame', 'object', 'embed', 'meter', 'progress',
  ]);
  // Inline elements, for a document without styles (no view).
  const INLINE = new Set([
    'a', 'abbr', 'acronym', 'b', 'bdi', 'bdo', 'big', 'cite', 'data', 'del', 'dfn', 'em', 'font', 'i', 'ins',
    'kbd', 'label', 'mark', 'nobr', 'q', 's', 'samp', 'small', 'span', 'strike', 'strong', 'sub', 'sup', 'time',
    'tt', 'u', 'var',
  ]);
  // A unit is at most this long: a longer block is cut at sentence ends
  // (where a sentence alone is longer, at a blank), so no request to the
  // translator carries a huge piece of text.
  const MAX_UNIT = 2000;
  // A sentence ends at its closing mark (with closing quotes and brackets)
  // before a blank and the capital, digit or opening quote of the next one.
  const SENTENCE_END = /[.!?…]+["'»”’)\]]*(?=\s+["'«„“(\[]?[\p{Lu}\d])/gu;
  const BLANK = /[ \t\n\r\f]/;

  let items = []; // {title: true} or {segments: [{slot, node}]}
  let nodes = new Map(); // text node -> {original, written, parts: [text | slot]}

  function displayOf(el) {
    const view = el.ownerDocument.defaultView;
    if (view) {
      try {
        return view.getComputedStyle(el).display;
      } catch (e) {
        // an element of a document without layout: by its name
      }
    }
    return INLINE.has(el.localName) ? 'inline' : 'block';
  }

  function preservesBlanks(el) {
    const view = el && el.ownerDocument.defaultView;
    if (!view) return false;
    try {
      return /^(pre|pre-wrap|pre-line|break-spaces)$/.test(view.getComputedStyle(el).whiteSpace);
    } catch (e) {
      return false;
    }
  }

  // ---- the flows: the inline content of one block, cut into units ----

  // A flow: its entries, text slices {node, start, end} and objects
  // {object: true}, in document order.
  function newFlow() {
    return { entries: [], text: false };
  }

  function addText(flow, node, start, end) {
    if (end <= start) return;
    flow.entries.push({ node, start, end });
    if (/\S/.test(node.nodeValue.slice(start, end))) flow.text = true;
  }

  // The text of the flow as the reader sees it: each run of blanks one
  // space (as the page shows it, unless it keeps its blanks), with the
  // offsets in the node of every character kept.
  function normalise(flow) {
    let text = '';
    let blank = true; // leading blanks go
    for (const e of flow.entries) {
      if (e.object) {
        e.at = text.length;
        blank = false;
        continue;
      }
      const raw = e.node.nodeValue;
      const keep = preservesBlanks(e.node.parentElement);
      e.norm = '';
      e.rawAt = [];
      for (let j = e.start; j < e.end; j++) {
        let c = raw[j];
        if (BLANK.test(c) && !keep) {
          if (blank) continue;
          c = ' ';
          blank = true;
        } else {
          blank = BLANK.test(c);
        }
        e.norm += c;
        e.rawAt.push(j);
      }
      e.at = text.length;
      text += e.norm;
    }
    return text;
  }

  // Where units of the text [from, to) end: the whole when it is short,
  // else at sentence ends.
  function cuts(text, from, to) {
    const out = [];
    const ends = [];
    SENTENCE_END.lastIndex = from;
    for (let m = SENTENCE_END.exec(text); m && m.index < to; m = SENTENCE_END.exec(text)) ends.push(m.index + m[0].length);
    let start = from;
    let k = 0;
    while (to - start > MAX_UNIT) {
      let cut = -1;
      while (k < ends.length && ends[k] <= start + MAX_UNIT) {
        if (ends[k] > start) cut = ends[k];
        k++;
      }
      if (cut < 0) {
        cut = text.lastIndexOf(' ', start + MAX_UNIT);
        if (cut <= start) cut = start + MAX_UNIT;
        // never between the two halves of a character
        if (/[\uDC00-\uDFFF]/.test(text[cut] || '') && cut > start + 1) cut--;
      }
      out.push([start, cut]);
      start = cut;
      while (start < to && /\s/.test(text[start])) start++;
    }
    if (to > start) out.push([start, to]);
    return out;
  }

  // The flow's units: its text cut into units, each with the slices of the
  // text nodes it came from and the objects between them.
  function finish(flow) {
    if (!flow.text) return newFlow();
    const text = normalise(flow);
    let from = 0;
    let to = text.length;
    while (from < to && /\s/.test(text[from])) from++;
    while (to > from && /\s/.test(text[to - 1])) to--;
    for (const [a, b] of cuts(text, from, to)) {
      const runs = [];
      const objects = [];
      const segments = [];
      for (const e of flow.entries) {
        if (e.object) {
          if (e.at > a && e.at < b) objects.push(runs.length);
          continue;
        }
        const ls = Math.max(a, e.at) - e.at;
        const le = Math.min(b, e.at + e.norm.length) - e.at;
        if (le <= ls) continue;
        const rawStart = e.rawAt[ls];
        const rawEnd = le === e.norm.length ? e.end : e.rawAt[le - 1] + 1;
        const slot = { start: rawStart, end: rawEnd, text: null };
        segments.push({ node: e.node, slot });
        runs.push(e.at + le - a);
        let record = nodes.get(e.node);
        if (!record) nodes.set(e.node, (record = { original: e.node.nodeValue, slots: [] }));
        record.slots.push(slot);
      }
      const unit = { text: text.slice(a, b), runs };
      if (objects.length) unit.objects = objects;
      items.push({ segments, unit });
    }
    return newFlow();
  }

  // ---- the walk: blocks, their inline content, and the objects ----

  function walk(parent, flow) {
    for (let child = parent.firstChild; child; child = child.nextSibling) {
      if (child.nodeType === Node.TEXT_NODE) {
        const raw = child.nodeValue;
        if (raw.includes('\n') && preservesBlanks(parent)) {
          // A line break the page keeps ends a unit.
          let at = 0;
          for (let nl = raw.indexOf('\n'); nl >= 0; nl = raw.indexOf('\n', at)) {
            addText(flow, child, at, nl);
            flow = finish(flow);
            at = nl + 1;
          }
          addText(flow, child, at, raw.length);
        } else {
          addText(flow, child, 0, raw.length);
        }
        continue;
      }
      if (child.nodeType !== Node.ELEMENT_NODE) continue;
      const name = child.localName;
      if (HIDDEN.has(name)) continue;
      if (name === 'br') {
        flow = finish(flow);
        continue;
      }
      const display = displayOf(child);
      const inline = display === 'inline' || display === 'contents' || display === 'ruby';
      if (OBJECTS.has(name) || child.isContentEditable) {
        // Left as it is; in a line of text it stands between the words.
        if (inline || display.startsWith('inline')) flow.entries.push({ object: true });
        else flow = finish(flow);
        continue;
      }
      if (inline) {
        flow = walk(child, flow);
      } else if (display.startsWith('inline')) {
        // A box in the line (a button, a badge): its own text is a unit of
        // its own, and in the line it stands between the words.
        flow.entries.push({ object: true });
        finish(walk(child, newFlow()));
      } else {
        flow = finish(flow);
        finish(walk(child, newFlow()));
      }
    }
    return flow;
  }

  // Each node's text cut into what stays and the slots of its units.
  function layOutNodes() {
    for (const [node, record] of nodes) {
      record.slots.sort((x, y) => x.start - y.start);
      record.parts = [];
      let at = 0;
      for (const slot of record.slots) {
        if (slot.start > at) record.parts.push(record.original.slice(at, slot.start));
        record.parts.push(slot);
        at = slot.end;
      }
      if (at < record.original.length) record.parts.push(record.original.slice(at));
      record.written = record.original;
      delete record.slots;
      nodes.set(node, record);
    }
  }

  // The frame's units: the title (top frame), as a text, and the text of
  // every block, in document order, as formatted units: whole sentences
  // with the ends of the pieces of text nodes they are made of.
  function collect() {
    items = [];
    nodes = new Map();
    const units = [];
    if (window === window.top && /\S/.test(document.title)) {
      items.push({ title: true });
      units.push(document.title.trim());
    }
    const root = document.body || document.documentElement;
    if (root && !(root.isContentEditable)) finish(walk(root, newFlow()));
    layOutNodes();
    for (const item of items) if (!item.title) units.push(item.unit);
    return units;
  }

  // Writes the translations of units start.. back: the title as a text,
  // a block's unit as one piece per text node slice it came from. A node
  // that the page has changed since it was collected keeps the page's
  // text.
  function apply(start, translations) {
    let written = 0;
    const touched = new Set();
    translations.forEach((translation, k) => {
      const item = items[start + k];
      if (!item) return;
      if (item.title) {
        if (typeof translation !== 'string') return;
        document.title = translation;
        written++;
        return;
      }
      if (!Array.isArray(translation) || translation.length !== item.segments.length) return;
      item.segments.forEach((segment, i) => {
        segment.slot.text = String(translation[i]);
        touched.add(segment.node);
      });
      written++;
    });
    for (const node of touched) {
      const record = nodes.get(node);
      if (!node.isConnected || node.nodeValue !== record.written) continue;
      const value = record.parts
        .map((p) => (typeof p === 'string' ? p : p.text === null ? record.original.slice(p.start, p.end) : p.text))
        .join('');
      node.nodeValue = value;
      record.written = node.nodeValue;
    }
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
