'use strict';
// What every browser scenario stands on: a throw-away root directory with a seeded database,
// one served Tavoro on a loopback port, and one headless Chromium whose pages may reach that
// server only. Requests to any other host are aborted and counted; script errors are collected.

const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');

const REPO = path.resolve(__dirname, '..', '..');
const ARTEFACTS = path.join(REPO, 'build', 'browser-artefacts');
const LOGIN = 'qorlu';
const PASSWORD = 'browser-test-password';

function loadPlaywright() {
  try {
    return require(path.join(REPO, 'node_modules', 'playwright-core'));
  } catch (e) {
    throw new Error('playwright-core is not installed: run scripts/install.sh (' + e.message + ')');
  }
}

function sqlText(value) {
  return "'" + String(value).replace(/'/g, "''") + "'";
}

// The rows the scenarios read: twenty gardens (so a list has a second page), a garden task whose
// description is markup, and a plant for the plant-side lists.
function seedSql() {
  const stamp = "'2026-03-01 09:00:00'";
  const gardens = ['Rose bed'];
  for (let i = 2; i <= 20; i++) gardens.push('Plot ' + String(i).padStart(2, '0'));
  const lines = gardens.map(
    (name) => `INSERT INTO gardens(created_at, updated_at, name, picture) VALUES (${stamp}, ${stamp}, ${sqlText(name)}, '');`);
  lines.push(
    `INSERT INTO garden_tasks(created_at, updated_at, description, name, start_date, garden_id) ` +
      `VALUES (${stamp}, ${stamp}, ${sqlText('<b>x</b>')}, 'Prune roses', ${stamp}, 1);`);
  return lines.join('\n') + '\n';
}

// ENV "test" unless TAVORO_BROWSER_ENV says "prod": the test head loads every script a
// developer's page loads (the style shim, its configuration and debug.js) besides the
// components, while no debug server or development tool is started or called; the development
// links it draws need only the project file. ("dev" would start the debug server and report to
// a development tool that a test machine does not run.)
function prepareRoot() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'tavoro-browser-'));
  fs.mkdirSync(path.join(root, 'data'));
  fs.mkdirSync(path.join(root, 'config', 'envs'), { recursive: true });
  const schema = fs.readFileSync(path.join(REPO, 'data', 'schema.sql'), 'utf8');
  execFileSync('sqlite3', [path.join(root, 'data', 'db.db')], { input: schema + seedSql() });
  fs.writeFileSync(
    path.join(root, 'config', 'envs', 'env.dot'),
    [
      'JWT_SECRET_KEY=browser-test-jwt-key-0123456789abcdef',
      'SESSION_SECRET_KEY=browser-test-session-key-0123456789abcdef',
      'ADMIN_PASSWORD=' + PASSWORD,
      '',
    ].join('\n'),
    { mode: 0o600 });
  fs.writeFileSync(path.join(root, 'dremlo.json'), JSON.stringify({ sync_id: 'browser-tests' }));
  fs.symlinkSync(process.env.TAVORO_ASSETS || path.join(REPO, 'assets'), path.join(root, 'assets'));
  return root;
}

function serverEnv() {
  const env = process.env.TAVORO_BROWSER_ENV || 'test';
  if (env !== 'test' && env !== 'prod') throw new Error('TAVORO_BROWSER_ENV must be test or prod');
  return env;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The port the server names in its start line: started with PORT=0, it listens on a port the
// system chose before it says so, so no other process can take the port in between. Everything
// the server writes goes on into log.
function announcedPort(child, log, seconds) {
  return new Promise((resolve, reject) => {
    let seen = '';
    const timer = setTimeout(
      () => reject(new Error('the server named no port within ' + seconds + 's')), seconds * 1000);
    child.stdout.on('data', (chunk) => {
      fs.writeSync(log, chunk);
      seen += chunk;
      const started = /Starting web server on (\d+)\n/.exec(seen);
      if (started) {
        clearTimeout(timer);
        resolve(Number(started[1]));
      }
    });
    child.once('exit', (code) => {
      clearTimeout(timer);
      reject(new Error('the server ended with code ' + code));
    });
  });
}

async function startServer() {
  const binary = process.env.TAVORO_BINARY || path.join(REPO, 'build', 'release', 'tavoro');
  if (!fs.existsSync(binary)) throw new Error('missing ' + binary + ': build the tree first');
  const root = prepareRoot();
  fs.mkdirSync(ARTEFACTS, { recursive: true });
  const log = fs.openSync(path.join(ARTEFACTS, 'server.log'), 'w');
  const child = spawn(binary, ['web'], {
    env: { PATH: process.env.PATH, HOME: root, ENV: serverEnv(), ROOT_DIR: root, PORT: '0' },
    stdio: ['ignore', 'pipe', log],
  });
  child.once('close', () => fs.closeSync(log));
  // A run that is stopped (a timeout, Ctrl+C) takes its server and root directory along.
  const reap = () => {
    if (child.exitCode === null) child.kill('SIGKILL');
    fs.rmSync(root, { recursive: true, force: true });
  };
  process.once('exit', reap);
  for (const signal of ['SIGINT', 'SIGTERM']) {
    process.once(signal, () => {
      reap();
      process.exit(130);
    });
  }
  let port;
  try {
    port = await announcedPort(child, log, 15);
  } catch (e) {
    child.kill('SIGKILL');
    throw e;
  }
  return { base: 'http://127.0.0.1:' + port, root, child };
}

async function stopServer(server) {
  if (!server) return;
  const { child, root } = server;
  if (child.exitCode === null) {
    const ended = new Promise((r) => child.once('exit', r));
    child.kill('SIGTERM');
    await Promise.race([ended, sleep(3000)]);
    if (child.exitCode === null) child.kill('SIGKILL');
  }
  fs.rmSync(root, { recursive: true, force: true });
}

function isLoopback(url) {
  let host;
  try {
    ({ hostname: host } = new URL(url));
  } catch (_) {
    return true; // data: and about: addresses reach no host
  }
  return host === '' || host === '127.0.0.1' || host === 'localhost' || host === '[::1]';
}

// One browser for all scenarios. Every page of every context it opens reports script errors
// into `problems` and every request leaving loopback (aborted) into `offHost`.
async function startBrowser() {
  const { chromium } = loadPlaywright();
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
  });
  const watch = { offHost: [], problems: [] };

  async function newContext() {
    const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
    // Every page is local: a wait this long means a fault, even on a machine that is busy.
    context.setDefaultTimeout(15000);
    context.setDefaultNavigationTimeout(15000);
    await context.route('**/*', (route) => {
      const url = route.request().url();
      if (isLoopback(url)) return route.continue();
      watch.offHost.push(url);
      return route.abort('blockedbyclient');
    });
    context.on('page', (page) => {
      page.on('pageerror', (err) => watch.problems.push('page error: ' + err.message));
      page.on('console', (msg) => {
        if (msg.type() !== 'error') return;
        const where = msg.location() && msg.location().url ? ' (' + msg.location().url + ')' : '';
        watch.problems.push('console error: ' + msg.text() + where);
      });
    });
    return context;
  }

  return {
    browser,
    newContext,
    watch,
    reset() {
      watch.offHost.length = 0;
      watch.problems.length = 0;
    },
  };
}

// A context that carries the administrator's token, got through the login form's own endpoint.
async function loggedInContext(session, base) {
  const context = await session.newContext();
  const answer = await context.request.post(base + '/auth/login', {
    form: { username: LOGIN, password: PASSWORD },
  });
  if (!answer.ok()) throw new Error('login answered ' + answer.status());
  return context;
}

// Runs sql on the served database with the sqlite3 command and answers what it printed.
function sqlite(server, sql) {
  const db = path.join(server.root, 'data', 'db.db');
  return execFileSync('sqlite3', ['-cmd', '.timeout 5000', db, sql], { encoding: 'utf8' }).trim();
}

// A page of another origin that sends one write to the app at `app` (an origin such as
// "http://127.0.0.1:8032"), as a hostile site would: a form to a create page, a text/plain form
// whose body is JSON to the API, a form to a delete page, and a link that refreshes the token in
// a new window.
function hostilePage(kind, app) {
  const forms = {
    create: `<form method="POST" action="${app}/app/create-user">
      <input name="form[name]" value="Mallory"><button type="submit">go</button></form>`,
    api: `<form method="POST" action="${app}/api/v1/create-user" enctype="text/plain">
      <input type="hidden" name='{"name":"Mallory API","pad":"' value='"}'>
      <button type="submit">go</button></form>`,
    delete: `<form method="POST" action="${app}/app/delete-user?id=1">
      <button type="submit">go</button></form>`,
    refresh: `<a href="${app}/auth/refresh_token" target="_blank">go</a>`,
  };
  if (!forms[kind]) return null;
  return `<!DOCTYPE html><html><head><title>elsewhere</title></head><body>${forms[kind]}</body></html>`;
}

// A server of hostile pages on a loopback port of its own: GET /<kind>?app=<origin>.
async function startHostileServer() {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    const page = hostilePage(url.pathname.slice(1), url.searchParams.get('app') || '');
    if (!page) {
      res.writeHead(204);
      return res.end();
    }
    res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
    res.end(page);
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(0, '127.0.0.1', resolve);
  });
  return {
    port: server.address().port,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

async function screenshot(page, name) {
  fs.mkdirSync(ARTEFACTS, { recursive: true });
  await page.screenshot({ path: path.join(ARTEFACTS, name + '.png'), fullPage: true });
}

module.exports = {
  ARTEFACTS,
  LOGIN,
  hostilePage,
  PASSWORD,
  loggedInContext,
  screenshot,
  sqlite,
  startBrowser,
  startHostileServer,
  startServer,
  stopServer,
};
