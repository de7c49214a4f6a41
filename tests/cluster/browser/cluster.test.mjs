// The cluster's shop over HTTPS in a real browser: Debian's Chromium,
// headless, driven by playwright-core, trusting the key of the cluster's
// certificate alone. SHOP_URL is the HTTPS address, HTTP_URL the plain one,
// CERTIFICATE_SPKI the SHA-256 of the certificate's public key (base64).
// Node's own requests trust the certificate through NODE_EXTRA_CA_CERTS.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launchShopBrowser, shopFrames, productForms } from './shop_frames.mjs';

const shop = process.env.SHOP_URL;
const plain = process.env.HTTP_URL;
const spki = process.env.CERTIFICATE_SPKI;
assert.ok(shop?.startsWith('https://') && plain?.startsWith('http://') && spki, 'SHOP_URL, HTTP_URL, CERTIFICATE_SPKI');

// What a framed shop page must carry, each exactly once.
const shopHeaders = {
  'strict-transport-security': /^max-age=\d{7,}$/,
  'content-security-policy': /^frame-ancestors 'self'$/,
  'x-frame-options': /^SAMEORIGIN$/,
  'x-content-type-options': /^nosniff$/,
  'referrer-policy': /^strict-origin-when-cross-origin$/,
};

let browser;
let context;
let page;
let frame;
let search;
let pageTwo;
const responses = new Map();  // URL -> the browser's response
const pageErrors = [];

before(async () => {
  browser = await launchShopBrowser([`--ignore-certificate-errors-spki-list=${spki}`]);
  ({ context, page } = browser);
  ({ frame, search, pageTwo } = shopFrames(page));
  page.on('dialog', (dialog) => dialog.dismiss().catch(() => {}));
  page.on('pageerror', (error) => pageErrors.push(error.message));
  page.on('response', (response) => responses.set(response.url(), response));
});

after(async () => {
  await browser?.close();
});

// Every header of `response` named in shopHeaders, with its values as received.
async function receivedHeaders(response) {
  const found = {};
  for (const { name, value } of await response.headersArray()) {
    const key = name.toLowerCase();
    if (key in shopHeaders) (found[key] ??= []).push(value);
  }
  return found;
}

test('http:// sends the browser to the same path and query over https://', async () => {
  const path = 'tienda/tesmer.exe?TextoABuscar=crema&NumeroPagina=2';
  const answer = await context.request.get(plain + path, { maxRedirects: 0 });
  assert.equal(answer.status(), 308);
  assert.equal(answer.headers().location, shop + path);
  assert.equal(answer.headers()['strict-transport-security'], undefined, 'no HSTS over plain HTTP');

  const response = await page.goto(plain);
  assert.equal(page.url(), shop);
  assert.equal(response.url(), shop);
  assert.equal(response.request().redirectedFrom()?.url(), plain);
  await frame('Arriba').waitForSelector('#cesta');
});

test('the frameset and the results page arrive with the shop headers, each once', async () => {
  const centro = await search('crema');
  assert.ok(centro.url().startsWith(shop));
  for (const url of [shop, centro.url()]) {
    const response = responses.get(url);
    assert.ok(response, `the browser's response for ${url}`);
    assert.equal((await response.securityDetails())?.protocol?.startsWith('TLS 1.'), true, url);
    const found = await receivedHeaders(response);
    for (const [name, expected] of Object.entries(shopHeaders)) {
      assert.equal(found[name]?.length, 1, `${name} once on ${url}: ${JSON.stringify(found[name])}`);
      assert.match(found[name][0], expected, `${name} on ${url}`);
    }
  }
});

test('a search shows the results in Centro, and the pager goes to page 2', async () => {
  const centro = frame('Centro');
  assert.match(centro.url(), /\/tienda\/tesmer\.exe\?TextoABuscar=crema&NumeroPagina=1$/);
  assert.match(await centro.locator('body').innerText(), /RESULTADO DE LA BÚSQUEDA/);
  assert.equal(await productForms(centro).count(), 15);
  assert.ok(frame('Arriba').url().endsWith('/arriba.htm'));
  await pageTwo('CREMA');
});

test('a product goes into the basket, which the inline scripts keep', async () => {
  await page.evaluate(() => localStorage.clear());
  const centro = await search('abeille');
  const arriba = frame('Arriba');
  await arriba.waitForSelector('#cesta .vacia');
  await centro.fill('input[name=num1]', '2');
  await centro.locator('tr:has(input[name=num1]) input[type=image]').click();
  const line = arriba.locator('#lineas-cesta tr.linea');
  await line.first().waitFor();
  assert.equal(await line.locator('td.nombre').innerText(), "Bálsamo labial L'Abeille Rose miel 4 g");
  assert.equal(await line.locator('td.cantidad').innerText(), '2');
  assert.equal(await arriba.locator('#total-cesta').innerText(), '1.190 pts');
});

test('no page of the shop raised a script error', () => {
  assert.deepEqual(pageErrors, []);
});
