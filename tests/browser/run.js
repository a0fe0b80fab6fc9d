'use strict';
// The pages of Tavoro driven in headless Chromium against one server on loopback. Run through
// scripts/browser_test.sh (or `node tests/browser/run.js` with TAVORO_BINARY set). The scenarios
// run in order and share the server's data: edit and delete work on the garden that create made
// (or make one of their own when run alone).
// Every scenario fails on a script error in any page and on any request that leaves loopback.

const assert = require('node:assert/strict');
const { after, before, describe, test } = require('node:test');
const {
  LOGIN, PASSWORD, hostilePage, loggedInContext, screenshot, sqlite, startBrowser,
  startHostileServer, startServer, stopServer,
} = require('./harness');

const FLASH_BOX = '[x-init="setTimeout(() => show = false, 5000)"]';
const ROWS = 'table[role="table"] > tbody > tr[role="row"]';

let server;
let session;
let anonymous; // a context without a token, for the login
let loggedIn; // the context every other scenario shares

// Opens a fresh page (of the logged-in context unless given another), runs body with it and
// then holds the scenario to the two rules of every page: no request to another host, no
// script error.
function scenario(name, body, context = () => loggedIn) {
  test(name, { timeout: 90000 }, async () => {
    session.reset();
    const page = await context().newPage();
    try {
      await body(page, server.base);
    } catch (e) {
      // What the page showed when the scenario stopped, beside the other screenshots.
      await screenshot(page, 'failed-' + name.replace(/[^a-z0-9]+/gi, '-')).catch(() => {});
      throw e;
    } finally {
      await page.close();
    }
    assert.equal(session.watch.offHost.length, 0,
      'requests to other hosts: ' + session.watch.offHost.join(', '));
    assert.deepEqual(session.watch.problems, [], 'script errors in the browser');
  });
}

function pathAndQuery(page) {
  const url = new URL(page.url());
  return url.pathname + url.search;
}

async function rowTexts(page) {
  return page.locator(ROWS).evaluateAll((rows) => rows.map((row) => row.textContent.trim()));
}

async function headerTexts(page) {
  return page.locator('table[role="table"] th').evaluateAll((cells) =>
    cells.map((cell) => cell.textContent.trim()));
}

// The top-bar message box: its title now, and once hidden, how long after the page began.
async function flashTitle(page) {
  const box = page.locator(FLASH_BOX);
  await box.waitFor({ state: 'visible' });
  return (await box.textContent()).trim();
}

async function flashHiddenAt(page) {
  const handle = await page.waitForFunction((selector) => {
    const box = document.querySelector(selector);
    return box && getComputedStyle(box).display === 'none' ? performance.now() : false;
  }, FLASH_BOX, { timeout: 20000, polling: 50 });
  return handle.jsonValue();
}

async function submitForm(page, action) {
  await Promise.all([
    page.waitForURL((url) => !url.pathname.startsWith(action)),
    page.locator(`form[action^="${action}"] button[type="submit"]`).click(),
  ]);
}

// A garden made through the create endpoint (the redirect followed, so its flash is shown and
// gone): what edit and delete work on when they run without the create scenario.
async function createGardenDirectly(base, name) {
  const answer = await loggedIn.request.post(base + '/app/create-garden', {
    multipart: { 'form[name]': name, 'form[picture]': '' },
  });
  const id = new URL(answer.url()).searchParams.get('id');
  if (!answer.ok() || !id) throw new Error('creating a garden ended on ' + answer.url());
  return id;
}

// The users and the number of events: what a write through the browser would change.
const WRITTEN = "SELECT coalesce((SELECT group_concat(id || ':' || name, ',') FROM " +
  "(SELECT id, name FROM users ORDER BY id)), '') || ' / ' || (SELECT count(*) FROM events)";

async function logInThroughTheForm(page, app) {
  await page.goto(app + '/auth/app-login');
  await page.fill('input[name="username"]', LOGIN);
  await page.fill('input[name="password"]', PASSWORD);
  await Promise.all([page.waitForURL(/\/app\/?$/), page.click('button[type="submit"]')]);
}

// Submits the form of the page shown and answers the status the app gave the POST.
async function submitTo(page, app) {
  const [answer] = await Promise.all([
    page.waitForResponse((r) => r.url().startsWith(app + '/') && r.request().method() === 'POST'),
    page.click('button[type="submit"]'),
  ]);
  await page.waitForLoadState();
  return answer.status();
}

async function attackFrom(page, hostile, app, kind) {
  await page.goto(`${hostile}/${kind}?app=${encodeURIComponent(app)}`);
  return submitTo(page, app);
}

// The same form on a page of the app's own origin.
async function submitFromOwnPage(page, app, kind) {
  await page.goto(app + '/ping');
  await page.evaluate((html) => {
    document.body.innerHTML = new DOMParser().parseFromString(html, 'text/html').body.innerHTML;
  }, hostilePage(kind, app));
  return submitTo(page, app);
}

describe('Tavoro in Chromium', () => {
  before(async () => {
    server = await startServer();
    session = await startBrowser();
    anonymous = await session.newContext();
    loggedIn = await loggedInContext(session, server.base);
  });

  after(async () => {
    if (session) await session.browser.close();
    await stopServer(server);
  });

  scenario('login leads to /app', async (page, base) => {
    await page.goto(base + '/app/list-gardens');
    assert.equal(new URL(page.url()).pathname, '/auth/app-login');
    await screenshot(page, 'login');
    await page.fill('input[name="username"]', LOGIN);
    await page.fill('input[name="password"]', PASSWORD);
    await Promise.all([page.waitForURL(/\/app\/?$/), page.click('button[type="submit"]')]);
    assert.match(new URL(page.url()).pathname, /^\/app\/?$/);
    await screenshot(page, 'home');
  }, () => anonymous);

  scenario('the garden list pages, filters and chooses columns', async (page, base) => {
    await page.goto(base + '/app/list-gardens');
    assert.equal((await rowTexts(page)).length, 15);
    await screenshot(page, 'list-gardens');

    await Promise.all([page.waitForURL(/page=2/), page.click('a[aria-label="Go to page 2"]')]);
    assert.equal((await rowTexts(page)).length, 5);

    // The filter: name contains "Rose", through the table's own controls.
    await page.click('[x-on\\:click="toggleFiltersChoice()"]');
    await page.selectOption('#_new_filter', 'name');
    await page.selectOption('#_new_filter_name', 'contains');
    await page.locator('input[x-model="value"]:visible').fill('Rose');
    await Promise.all([page.waitForURL(/filters/), page.click('[x-on\\:click="createFilter()"]')]);
    assert.equal(new URL(page.url()).searchParams.get('filters[fields][name][contains]'), 'Rose');
    const filtered = await rowTexts(page);
    assert.equal(filtered.length, 1);
    assert.match(filtered[0], /Rose bed/);
    await screenshot(page, 'list-gardens-filtered');

    // The column choice: hide "Picture"; the filter stays in force.
    assert.ok((await headerTexts(page)).includes('Picture'));
    await page.click('[x-on\\:click="toggleSelectColumns()"]');
    await Promise.all([
      page.waitForURL(/columns/),
      page.click('[\\@click="selectColumn(\'picture\')"]'),
    ]);
    const headers = await headerTexts(page);
    assert.ok(!headers.includes('Picture'), 'Picture is still shown: ' + headers.join('|'));
    assert.ok(headers.includes('Name'));
    assert.equal((await rowTexts(page)).length, 1);

    // The filter's chip takes it away again; the column choice stays.
    await Promise.all([
      page.waitForURL((url) => !url.search.includes('filters')),
      page.getByText('name contains Rose', { exact: true }).click(),
    ]);
    assert.equal((await rowTexts(page)).length, 15);
    assert.ok(!(await headerTexts(page)).includes('Picture'));
  });

  let createdId = '';

  scenario('a new garden is created, flashed and shown', async (page, base) => {
    await page.goto(base + '/app/new-garden');
    await screenshot(page, 'new-garden');
    await page.fill('input[name="form[name]"]', 'Herb spiral');
    await submitForm(page, '/app/create-garden');
    assert.match(pathAndQuery(page), /^\/app\/show-garden\?id=\d+$/);
    createdId = new URL(page.url()).searchParams.get('id');

    assert.equal(await flashTitle(page), 'New garden created');
    await screenshot(page, 'show-garden-flash');
    const hiddenAt = await flashHiddenAt(page);
    // Hidden 5000 ms after the page began, then a 500 ms fade: never sooner; the upper bound
    // leaves room for a busy machine's late timers.
    assert.ok(hiddenAt >= 5000 && hiddenAt < 12000, 'flash hidden at ' + hiddenAt + ' ms');

    await page.locator('main').getByText('Herb spiral', { exact: true }).waitFor();
    await screenshot(page, 'show-garden');
  });

  scenario('the garden is edited', async (page, base) => {
    createdId ||= await createGardenDirectly(base, 'Herb spiral');
    await page.goto(`${base}/app/show-garden?id=${createdId}`);
    await Promise.all([page.waitForURL(/edit-garden/), page.click('a:has-text("Edit garden")')]);
    await screenshot(page, 'edit-garden');
    await page.fill('input[name="form[name]"]', 'Herb spiral north');
    await submitForm(page, '/app/update-garden');
    assert.equal(pathAndQuery(page), `/app/show-garden?id=${createdId}`);
    assert.equal(await flashTitle(page), 'Garden updated');
    await page.locator('main').getByText('Herb spiral north', { exact: true }).waitFor();
  });

  scenario('the garden is deleted from its list', async (page, base) => {
    createdId ||= await createGardenDirectly(base, 'Herb spiral');
    await page.goto(base + '/app/list-gardens?filters[fields][name][contains]=Herb');
    assert.equal((await rowTexts(page)).length, 1);
    const row = page.locator(ROWS).first();
    await row.locator('[aria-haspopup="menu"]').click();
    await Promise.all([
      page.waitForURL((url) => url.pathname === '/app/list-gardens' && url.search === ''),
      row.locator(`form[action="/app/delete-garden?id=${createdId}"] button`).click(),
    ]);
    assert.equal(await flashTitle(page), 'Deleted');
    const names = await rowTexts(page);
    assert.ok(!names.some((text) => text.includes('Herb spiral')), 'the garden is still listed');
  });

  scenario('a garden task picks its garden by completion', async (page, base) => {
    await page.goto(base + '/app/new-garden-task');
    await page.fill('input[name="form[name]"]', 'Water the roses');
    const select = page.locator('[x-init^="fetchOptions(\'gardens\'"]');
    const box = select.locator('input[x-model="filter"]');
    await box.click();
    await box.fill('rose');
    const option = select.locator('[\\@click="onOptionClick(index)"]');
    await option.filter({ hasText: 'Rose bed' }).waitFor();
    assert.equal(await option.count(), 1);
    await screenshot(page, 'new-garden-task-autocomplete');
    await option.first().click();
    assert.equal(await select.locator('input[name="form[garden_id]"]').inputValue(), '1');
    await submitForm(page, '/app/create-garden-task');
    assert.match(pathAndQuery(page), /^\/app\/show-garden-task\?id=\d+$/);
    // The edit page reads the task back: the garden is kept and the select names it again.
    const taskId = new URL(page.url()).searchParams.get('id');
    await page.goto(`${base}/app/edit-garden-task?form[id]=${taskId}`);
    const again = page.locator('[x-init^="fetchOptions(\'gardens\'"]');
    assert.equal(await again.locator('input[name="form[garden_id]"]').inputValue(), '1');
    const shownText = await again.locator('input[x-model="filter"]').elementHandle();
    await page.waitForFunction((el) => el.value === 'Rose bed', shownText);
  });

  // Submits the form that posts to action and answers the status the app gave the POST.
  async function postedStatus(page, action) {
    const [answer] = await Promise.all([
      page.waitForResponse((r) => new URL(r.url()).pathname === action &&
        r.request().method() === 'POST'),
      page.locator(`form[action^="${action}"] button[type="submit"]`).click(),
    ]);
    return answer.status();
  }

  // Submits the form that posts to action and waits for the page the save leads to.
  async function saveThrough(page, action, landing) {
    await Promise.all([
      page.waitForURL((url) => url.pathname === landing),
      page.locator(`form[action^="${action}"] button[type="submit"]`).click(),
    ]);
  }

  // A field the form could not read comes back holding what it held before the post (the
  // creation page's value, the stored value on an edit page), so Submit pressed again without
  // touching it stores nothing new for it.
  scenario('a cleared number field comes back as it was before the post, and Submit again keeps it', async (page, base) => {
    await page.goto(base + '/app/new-plant');
    await page.fill('input[name="form[name]"]', 'Lavender');
    await page.fill('input[name="form[description]"]', 'By the door');
    // Chromium posts a cleared number field, or one holding letters, as the empty text.
    await page.fill('input[name="form[harvested]"]', '');
    assert.equal(await postedStatus(page, '/app/create-plant'), 200);
    await page.getByText('Harvested: this is not a number', { exact: true }).waitFor();
    assert.equal(await page.inputValue('input[name="form[name]"]'), 'Lavender');
    assert.equal(await page.inputValue('input[name="form[description]"]'), 'By the door');
    assert.equal(await page.inputValue('input[name="form[harvested]"]'), '0.00');
    await screenshot(page, 'new-plant-unreadable-harvest');
    await saveThrough(page, '/app/create-plant', '/app/show-plant');
    assert.match(pathAndQuery(page), /^\/app\/show-plant\?id=\d+$/);
    assert.equal(await flashTitle(page), 'New plant created');
    const id = new URL(page.url()).searchParams.get('id');
    const row = `SELECT name || '|' || description || '|' || harvested FROM plants WHERE id = ${id}`;
    assert.equal(sqlite(server, row), 'Lavender|By the door|0.0');

    // The gardener's case: a harvest of 5 stored, then cleared on the edit page.
    await page.goto(`${base}/app/edit-plant?form[id]=${id}`);
    await page.fill('input[name="form[harvested]"]', '5');
    await saveThrough(page, '/app/update-plant', '/app/show-plant');
    assert.equal(sqlite(server, row), 'Lavender|By the door|5.0');
    await page.goto(`${base}/app/edit-plant?form[id]=${id}`);
    await page.fill('input[name="form[description]"]', 'By the gate');
    await page.fill('input[name="form[harvested]"]', '');
    assert.equal(await postedStatus(page, '/app/update-plant'), 200);
    await page.getByText('Harvested: this is not a number', { exact: true }).waitFor();
    assert.equal(await page.inputValue('input[name="form[description]"]'), 'By the gate');
    assert.equal(await page.inputValue('input[name="form[harvested]"]'), '5.00');
    assert.equal(sqlite(server, row), 'Lavender|By the door|5.0');
    await screenshot(page, 'edit-plant-unreadable-harvest');
    await saveThrough(page, '/app/update-plant', '/app/show-plant');
    assert.equal(pathAndQuery(page), `/app/show-plant?id=${id}`);
    assert.equal(await flashTitle(page), 'Plant updated');
    assert.equal(sqlite(server, row), 'Lavender|By the gate|5.0');
  });

  scenario('a start date that cannot be read comes back as it was before the post', async (page, base) => {
    const typo = '20245-05-01T10:30';
    await page.goto(base + '/app/new-garden-task');
    const fresh = await page.inputValue('input[name="form[start_date]"]');
    await page.fill('input[name="form[name]"]', 'Mulch the beds');
    await page.fill('input[name="form[start_date]"]', typo);
    assert.equal(await postedStatus(page, '/app/create-garden-task'), 200);
    await page.getByText('Start Date: this is not a date and time', { exact: true }).waitFor();
    assert.equal(await page.inputValue('input[name="form[name]"]'), 'Mulch the beds');
    assert.equal(await page.inputValue('input[name="form[start_date]"]'), fresh);
    await saveThrough(page, '/app/create-garden-task', '/app/show-garden-task');
    assert.match(pathAndQuery(page), /^\/app\/show-garden-task\?id=\d+$/);
    const id = new URL(page.url()).searchParams.get('id');
    const row = `SELECT name || '|' || coalesce(start_date, 'none') FROM garden_tasks WHERE id = ${id}`;
    const created = sqlite(server, row);
    assert.match(created, /^Mulch the beds\|/);

    await page.goto(`${base}/app/edit-garden-task?form[id]=${id}`);
    await page.fill('input[name="form[start_date]"]', '2024-05-01T10:30');
    await saveThrough(page, '/app/update-garden-task', '/app/show-garden-task');
    const stored = sqlite(server, row);
    assert.match(stored, /^Mulch the beds\|2024-05-01.10:30/);
    await page.goto(`${base}/app/edit-garden-task?form[id]=${id}`);
    await page.fill('input[name="form[start_date]"]', typo);
    assert.equal(await postedStatus(page, '/app/update-garden-task'), 200);
    await page.getByText('Start Date: this is not a date and time', { exact: true }).waitFor();
    assert.equal(await page.inputValue('input[name="form[start_date]"]'), '2024-05-01T10:30');
    await screenshot(page, 'edit-garden-task-unreadable-date');
    await saveThrough(page, '/app/update-garden-task', '/app/show-garden-task');
    assert.equal(await flashTitle(page), 'Garden Task updated');
    assert.equal(sqlite(server, row), stored);
  });

  scenario('the search palette finds "Rose bed" and Enter opens it', async (page, base) => {
    await page.goto(base + '/app/');
    // The dialog box itself has no size (its layers are fixed); its input tells whether it shows.
    const input = page.locator('#_search-search-input');
    assert.ok(await input.isHidden());
    await page.keyboard.press('Control+k');
    await input.waitFor({ state: 'visible' });
    await input.pressSequentially('Rose bed');
    await page.locator('#_search-search-component a').filter({ hasText: 'Rose bed' }).first().waitFor();
    await screenshot(page, 'search-palette');
    await Promise.all([page.waitForURL(/show-garden\?/), input.press('Enter')]);
    assert.equal(pathAndQuery(page), '/app/show-garden?id=1');
  });

  // A hostile page that the logged-in administrator visits sends a form to a create page, a
  // text/plain body of JSON to the API and a form to a delete page, right after the login and
  // again after it had the token refreshed in a new window. From another site (localhost
  // against 127.0.0.1) Chromium keeps the SameSite=Lax cookie off these POSTs; from another port
  // of the same site it sends the cookie and the server refuses the other origin.
  for (const { name, appHost, hostileHost, refused } of [
    { name: 'another site', appHost: '127.0.0.1', hostileHost: 'localhost', refused: 401 },
    { name: 'another port of the same site', appHost: 'localhost', hostileHost: 'localhost',
      refused: 403 },
  ]) {
    test(`pages of ${name} cannot write through the login`, { timeout: 90000 }, async () => {
      session.reset();
      const hostileServer = await startHostileServer();
      const context = await session.newContext();
      const page = await context.newPage();
      const app = `http://${appHost}:${new URL(server.base).port}`;
      const hostile = `http://${hostileHost}:${hostileServer.port}`;
      try {
        sqlite(server, "DELETE FROM users WHERE name LIKE 'Mallory%'; " +
          "INSERT OR IGNORE INTO users(id, created_at, updated_at, name) " +
          "VALUES (1, '2026-03-01 09:00:00', '2026-03-01 09:00:00', 'Victim');");
        const before = sqlite(server, WRITTEN);
        assert.match(before, /^1:Victim /);

        await logInThroughTheForm(page, app);
        const cookie = (await context.cookies(app)).find((c) => c.name === 'jwt');
        assert.equal(cookie && cookie.sameSite, 'Lax');
        for (const kind of ['create', 'api', 'delete']) {
          assert.equal(await attackFrom(page, hostile, app, kind), refused, kind + ' after login');
        }
        assert.equal(sqlite(server, WRITTEN), before, 'written after the login');

        await page.goto(`${hostile}/refresh?app=${encodeURIComponent(app)}`);
        const [refreshed, popup] = await Promise.all([
          context.waitForEvent('response', (r) => r.url() === app + '/auth/refresh_token'),
          context.waitForEvent('page'),
          page.click('a'),
        ]);
        assert.equal(refreshed.status(), 200);
        assert.match(await refreshed.headerValue('set-cookie'), /; SameSite=Lax/);
        await popup.close();
        for (const kind of ['create', 'api', 'delete']) {
          assert.equal(await attackFrom(page, hostile, app, kind), refused, kind + ' after refresh');
        }
        assert.equal(sqlite(server, WRITTEN), before, 'written after the refresh');

        // The same forms on the app's own pages do write: the refusals above were not for want
        // of a login or of a well-made request.
        assert.equal(await submitFromOwnPage(page, app, 'create'), 302);
        assert.equal(await submitFromOwnPage(page, app, 'api'), 200);
        assert.equal(await submitFromOwnPage(page, app, 'delete'), 302);
        const users = sqlite(server, "SELECT group_concat(name, ',') FROM " +
          '(SELECT name FROM users ORDER BY id)');
        assert.equal(users, 'Mallory,Mallory API');
      } catch (e) {
        await screenshot(page, 'failed-cross-site-' + appHost).catch(() => {});
        throw e;
      } finally {
        await context.close();
        await hostileServer.close();
      }
      assert.equal(session.watch.offHost.length, 0,
        'requests to other hosts: ' + session.watch.offHost.join(', '));
      // The browser reports each refused POST as a failed load; nothing else may fail.
      const problems = session.watch.problems.filter(
        (p) => !new RegExp(`status of ${refused} `).test(p));
      assert.deepEqual(problems, [], 'script errors in the browser');
    });
  }

  scenario('the rich-text window shows markup as text', async (page, base) => {
    await page.goto(base + '/app/show-garden-task?id=1');
    await page.click('a:has-text("Open text")');
    const shown = page.getByText('<b>x</b>', { exact: true });
    await shown.waitFor({ state: 'visible' });
    assert.equal(await page.locator('b').count(), 0, 'the text became markup');
    await screenshot(page, 'rich-text-modal');
  });
});
