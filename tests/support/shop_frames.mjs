// The shop's frameset in Debian's Chromium, headless, driven by
// playwright-core: what the browser tests share. Copied beside the test
// files into the folder where npm installed playwright-core.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

// Starts Chromium with a profile of its own; extraArgs are added to its
// command line. Returns the browser context and its first page.
export async function launchShopBrowser(extraArgs = []) {
  const userDataDir = mkdtempSync(join(tmpdir(), 'torvane-chromium-'));
  const context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-quic',
           '--no-first-run', '--disable-component-update', '--disable-sync', ...extraArgs],
    viewport: { width: 1000, height: 760 },
  });
  context.setDefaultTimeout(15000);
  const page = context.pages()[0] ?? await context.newPage();
  return {
    context,
    page,
    close: async () => {
      await context.close();
      rmSync(userDataDir, { recursive: true, force: true });
    },
  };
}

// The frames of the shop shown in `page`, and a search from its menu.
export function shopFrames(page) {
  function frame(name) {
    const found = page.frame({ name });
    assert.ok(found, `the frameset has a frame ${name}`);
    return found;
  }

  // Resolves when the frame `name` has navigated to a new document and loaded it.
  function nextDocument(name) {
    return new Promise((resolve) => {
      const onNavigated = (navigated) => {
        if (navigated.name() !== name) return;
        page.off('framenavigated', onNavigated);
        navigated.waitForLoadState('load').then(() => resolve(navigated));
      };
      page.on('framenavigated', onNavigated);
    });
  }

  // Types `text` into the menu's search box and submits; resolves once the
  // results are in Centro and the results page has pointed Arriba at arriba.htm.
  async function search(text) {
    const menu = frame('Menu');
    await menu.fill('input[name=TextoABuscar]', text);
    const results = nextDocument('Centro');
    const top = nextDocument('Arriba');
    await menu.click('input[type=submit]');
    const centro = await results;
    await top;
    return centro;
  }

  // Follows the pager of the results in Centro to page 2, whose address must
  // carry `sentText` (the search text as the pager sends it), and checks that
  // it lists the products after the first 15. Returns how many were found.
  async function pageTwo(sentText) {
    const centro = frame('Centro');
    const total = Number((await centro.locator('body').innerText()).match(/(\d+) artículos/)[1]);
    assert.ok(total > 15, `more than a page of products: ${total}`);
    const next = nextDocument('Centro');
    await centro.locator('a', { hasText: /^2\s*$/ }).click();
    await next;
    assert.ok(centro.url().endsWith(`TextoABuscar=${sentText}&NumeroPagina=2`), centro.url());
    assert.equal(await productForms(centro).count(), total - 15);
    assert.equal(await productForms(centro).first().getAttribute('name'), 'prod16');
    return total;
  }

  return { frame, nextDocument, search, pageTwo };
}

export const productForms = (centro) => centro.locator('form[name^=prod]');
