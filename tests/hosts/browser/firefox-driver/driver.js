// SPDX-License-Identifier: GPL-3.0-or-later
// The Firefox test's way into the extension: a page of the extension (added
// to the test's copy only) that runs the command written into its location
// hash, {id, op, url, dir}, on the tab whose address starts with url
// through the background page's own functions, and writes
// {id, value} or {id, error} into #out for the test to read.
async function run(command) {
  const background = await browser.runtime.getBackgroundPage();
  const tabs = await browser.tabs.query({});
  const tab = tabs.find((t) => t.url && t.url.startsWith(command.url));
  if (!tab) throw new Error('no tab at ' + command.url);
  if (command.op === 'translate') {
    const started = performance.now();
    const result = await background.pramik2TranslateTab(tab.id, command.dir);
    return Object.assign({}, result, { ms: performance.now() - started });
  }
  if (command.op === 'translate-and-stop') {
    const running = background.pramik2TranslateTab(tab.id, command.dir);
    const stop = background.pramik2StopTab(tab.id);
    return { stop, result: Object.assign({}, await running) };
  }
  throw new Error('unknown command ' + command.op);
}

window.addEventListener('hashchange', () => {
  const command = JSON.parse(decodeURIComponent(location.hash.slice(1)));
  const out = document.getElementById('out');
  out.textContent = '';
  run(command).then(
    (value) => (out.textContent = JSON.stringify({ id: command.id, value })),
    (e) => (out.textContent = JSON.stringify({ id: command.id, error: String((e && e.message) || e) })),
  );
});
