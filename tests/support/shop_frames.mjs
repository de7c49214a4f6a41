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

  return { frame, nextDocument, search };
}

export const productForms = (centro) => centro.locator('form[name^=prod]');
