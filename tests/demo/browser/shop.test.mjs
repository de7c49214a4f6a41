// The demo shop in a real browser: Debian's Chromium, headless, driven by
// playwright-core. SHOP_URL is the shop's address, SCREENSHOT where the
// picture of a results page goes, MARKUP_PAGE the shop's path of a results
// page made from a catalogue of markup (shop_browser_test.sh).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launchShopBrowser, shopFrames, productForms } from './shop_frames.mjs';

const shop = process.env.SHOP_URL;
const screenshot = process.env.SCREENSHOT;
const markupPage = process.env.MARKUP_PAGE;
assert.ok(shop, 'SHOP_URL names the running demo shop');
assert.ok(markupPage, 'MARKUP_PAGE names the results page of the markup catalogue');

let browser;
let context;
let page;
let frame;
let nextDocument;
let search;
let pageTwo;
const dialogs = [];
const pageErrors = [];

before(async () => {
  browser = await launchShopBrowser();
  ({ context, page } = browser);
  ({ frame, nextDocument, search, pageTwo } = shopFrames(page));
  page.on('dialog', (dialog) => { dialogs.push(dialog.message()); dialog.dismiss().catch(() => {}); });
  page.on('pageerror', (error) => pageErrors.push(error.message));
  await page.goto(shop);
  await frame('Arriba').waitForSelector('#cesta');
});

after(async () => {
  await browser?.close();
});

test('a search from the menu shows the results in Centro', async () => {
  const centro = await search('crema');
  assert.match(centro.url(), /\/tienda\/tesmer\.exe\?TextoABuscar=crema&NumeroPagina=1$/);
  assert.match(await centro.locator('body').innerText(), /RESULTADO DE LA BÚSQUEDA/);
  assert.equal(await productForms(centro).count(), 15);
  assert.match(await centro.locator('body').innerText(), /\d+ artículos/);
  assert.ok(frame('Arriba').url().endsWith('/arriba.htm'));
});

test('every picture of a results page shows and every link lands on a real page', async () => {
  const centro = frame('Centro');
  const broken = await centro.evaluate(() =>
    [...document.images].filter((image) => !image.complete || image.naturalWidth === 0).map((image) => image.src));
  assert.deepEqual(broken, []);
  const targets = await centro.evaluate(() => {
    const found = new Set();
    for (const link of document.querySelectorAll('a[href^="javascript:"]')) {
      for (const [, path] of link.getAttribute('href').matchAll(/location='([^']+)'/g)) {
        found.add(new URL(path, document.baseURI).href);
      }
    }
    return [...found];
  });
  assert.ok(targets.length > 15, `links found: ${targets.length}`);
  for (const target of targets) {
    const response = await context.request.get(target);
    assert.equal(response.status(), 200, target);
  }
});

test('the pager goes to page 2', async () => {
  await pageTwo('CREMA');
});

test('accented searches typed in the box find products, and the pager of one goes to page 2', async () => {
  // The menu is an ISO-8859-1 page, so the browser sends the text as Latin-1.
  for (const [text, sent] of [['azúcar', 'az%FAcar'], ['ácido', '%E1cido']]) {
    const centro = await search(text);
    assert.ok(centro.url().endsWith(`/tienda/tesmer.exe?TextoABuscar=${sent}&NumeroPagina=1`), centro.url());
    assert.ok(await productForms(centro).count() > 0, `products found for ${text}`);
    assert.match(await centro.locator('body').innerText(), new RegExp(text, 'i'));
  }
  await pageTwo('%C1CIDO');
  assert.match(await frame('Centro').locator('body').innerText(), /ácido/i);
});

test('a category link changes both frames', async () => {
  const centro = await search('solar');
  const family = centro.locator('a', { hasText: 'Protección solar' }).first();
  const newCentro = nextDocument('Centro');
  const newArriba = nextDocument('Arriba');
  await family.click();
  await Promise.all([newCentro, newArriba]);
  assert.match(frame('Centro').url(), /\/Ostrel\/F[A-Z]\d\d\.htm$/);
  assert.match(await frame('Centro').locator('body').innerText(), /Dermocosmética > Protección solar/);
  assert.match(frame('Arriba').url(), /\/arriba[A-Z]\.htm$/);
  assert.match(await frame('Arriba').locator('body').innerText(), /Dermocosmética/);
});

test('a product with an apostrophe in its name goes into the basket exactly', async () => {
  await page.evaluate(() => localStorage.clear());
  const centro = await search('abeille');
  const arriba = frame('Arriba');
  await arriba.waitForSelector('#cesta .vacia');
  assert.equal(await productForms(centro).count(), 1);

  // The row's form element is empty (a form directly inside a table row is
  // closed at once), but the row's fields still belong to it.
  const buy = centro.locator('tr:has(input[name=num1]) input[type=image]');
  await centro.fill('input[name=num1]', '2');
  await buy.click();
  const line = arriba.locator('#lineas-cesta tr.linea');
  await line.first().waitFor();
  assert.equal(await line.count(), 1);
  assert.equal(await line.locator('td.nombre').innerText(), "Bálsamo labial L'Abeille Rose miel 4 g");
  assert.equal(await line.locator('td.cantidad').innerText(), '2');
  assert.equal(await line.locator('td.precio').innerText(), '595 pts');
  assert.equal(await arriba.locator('#total-cesta').innerText(), '1.190 pts');
  // The results page is still there: the basket call replaced no document.
  assert.equal(await productForms(centro).count(), 1);

  // A quantity that is no whole number from 1 to 99 is refused with a message.
  await centro.fill('input[name=num1]', '0');
  await buy.click();
  await arriba.locator('#aviso', { hasText: 'cantidad' }).waitFor();
  assert.equal(await line.locator('td.cantidad').innerText(), '2');

  // The basket survives a reload of the top frame, and adds up.
  await centro.fill('input[name=num1]', '1');
  await buy.click();
  await arriba.locator('#total-cesta', { hasText: '1.785 pts' }).waitFor();
  await arriba.evaluate(() => location.reload());
  await arriba.waitForLoadState('load');
  assert.equal(await arriba.locator('#lineas-cesta tr.linea td.cantidad').innerText(), '3');
});

test('a search text holding markup runs no script', async () => {
  dialogs.length = 0;
  const centro = await search('"><img src=x onerror=alert(1)>');
  assert.match(await centro.locator('body').innerText(), /No\s+se han encontrado resultados/);
  await page.waitForTimeout(500);  // time for an injected handler to fire
  assert.equal(await centro.locator('img[src="x"]').count(), 0);
  assert.deepEqual(dialogs, []);
});

test('a picture of a results page with a basket', async () => {
  await search('crema');
  await frame('Arriba').locator('#lineas-cesta').waitFor();
  if (screenshot) await page.screenshot({ path: screenshot });
});

// MARKUP_PAGE: a results page of a catalogue holding every kind of markup the
// catalogue import accepts, in names, descriptions, families and groups.
test('a results page holding every accepted markup keeps its table, its forms and its basket', async () => {
  await page.evaluate(() => localStorage.clear());
  const centro = frame('Centro');
  const arriba = nextDocument('Arriba');
  await centro.goto(new URL(markupPage, shop).href);
  await (await arriba).waitForSelector('#cesta .vacia');

  const structure = await centro.evaluate(() => {
    const banner = [...document.querySelectorAll('td')].find((cell) => /RESULTADO DE LA B/.test(cell.textContent) &&
      !cell.querySelector('td'));
    const results = banner.closest('table');
    const buttons = [...document.querySelectorAll('input[type=image][value=comprar]')];
    const links = [...results.querySelectorAll('a[href^="javascript:"]')].map((link) => link.getAttribute('href'));
    return {
      productRows: [...results.rows].filter((row) => row.querySelector('input[type=image][value=comprar]')).length,
      buttonsOutsideTheTable: buttons.filter((button) => !results.contains(button)).length,
      familyLinks: links.filter((href) => /Ostrel\/FZ\d\d\.htm'/.test(href)).length,
      groupLinks: links.filter((href) => /Ostrel\/GZ\d{4}\.htm'/.test(href)).length,
      forms: [...document.forms].filter((form) => form.name.startsWith('prod'))
        .map((form) => ({ name: form.name, fields: [...form.elements].map((field) => field.name) })),
      // What each basket button's row shows: its product's page (from the
      // row's own link) and the price the shopper pays.
      rows: buttons.map((button) => {
        const row = button.closest('tr');
        const prices = [...row.cells[2].textContent.matchAll(/([\d.,]+)\s*pts/g)];
        return {
          page: row.querySelector('a').getAttribute('href').match(/Ostrel\/([^']+)'/)[1],
          price: `${prices[prices.length - 1][1]} pts`,
        };
      }),
    };
  });
  assert.equal(structure.productRows, 15);
  assert.equal(structure.buttonsOutsideTheTable, 0);
  assert.equal(structure.familyLinks, 2);
  assert.equal(structure.groupLinks, 4);
  assert.deepEqual(structure.forms, structure.forms.map((_, i) => ({
    name: `prod${i + 1}`, fields: [`num${i + 1}`, `code${i + 1}`, `name${i + 1}`, `precio${i + 1}`],
  })));
  assert.equal(structure.forms.length, 15);

  // Each basket button adds its own product, at its own price.
  const lines = frame('Arriba').locator('#lineas-cesta tr.linea');
  const buttons = centro.locator('input[type=image][value=comprar]');
  for (const [i, row] of structure.rows.entries()) {
    await buttons.nth(i).click();
    const line = lines.nth(i);
    await line.waitFor();
    assert.ok((await line.locator('td.nombre a').getAttribute('href')).endsWith(`Ostrel/${row.page}`), row.page);
    assert.equal(await line.locator('td.precio').innerText(), row.price, row.page);
  }
  assert.equal(await lines.count(), 15);
});

test('no page of the shop raised a script error', () => {
  assert.deepEqual(pageErrors, []);
});
