'use strict';
// Holds docs/openapi.json to two real tools: the OpenAPI 3.1 schema validator for the document
// itself, and ajv (JSON Schema 2020-12) for the answers of one served Tavoro (the browser tests'
// harness: build/release/tavoro unless TAVORO_BINARY names another). Every operation of the
// document is called: its successes with bodies made from the document's own request schemas,
// every filter key with every operation the document lists for it (and without those it does
// not list), and the refusals (trailing slash, no token, another identity or origin, oversized
// bodies, and bodies the route cannot read: not JSON, nested too deep, values of another type,
// relation ids that are no ids). Each answer must be one the document lists for the operation, in
// a content type it names, matching its schema; an empty body only where the document says the
// answer may have none. Every answer that is not is counted, and a test after the calls fails
// on any.
// Run through scripts/test.sh, or `node --test-reporter=tap tests/tools/openapi/run.js`.

const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const { after, before, describe, test } = require('node:test');
const Ajv2020 = require('ajv/dist/2020');
const addFormats = require('ajv-formats');
const { LOGIN, PASSWORD, startServer, stopServer } = require('../../browser/harness');

const REPO = path.resolve(__dirname, '..', '..', '..');
const DOC_PATH = path.join(REPO, 'docs', 'openapi.json');
const doc = JSON.parse(fs.readFileSync(DOC_PATH, 'utf8'));
const SCHEMAS = '#/components/schemas/';

// The document's schemas under one id, so that each response schema compiles on its own.
function withAbsoluteRefs(value) {
  if (Array.isArray(value)) return value.map(withAbsoluteRefs);
  if (value === null || typeof value !== 'object') return value;
  const out = {};
  for (const [k, v] of Object.entries(value)) {
    out[k] = k === '$ref' && v.startsWith(SCHEMAS) ? 'tavoro#/$defs/' + v.slice(SCHEMAS.length) : withAbsoluteRefs(v);
  }
  return out;
}

const ajv = new Ajv2020({ strict: true, allErrors: true });
addFormats(ajv);
ajv.addSchema({ $id: 'tavoro', $defs: withAbsoluteRefs(doc.components.schemas) });
const compiled = new Map();
function validatorOf(schema) {
  const key = JSON.stringify(schema);
  if (!compiled.has(key)) compiled.set(key, ajv.compile(withAbsoluteRefs(schema)));
  return compiled.get(key);
}
function resolve(schema) {
  return schema.$ref ? doc.components.schemas[schema.$ref.slice(SCHEMAS.length)] : schema;
}

function answerOf(response) {
  return response && response.$ref ? doc.components.responses[response.$ref.split('/').pop()] : response;
}

function assertValid(schema, value, what) {
  const validate = validatorOf(schema);
  assert.ok(validate(value), what + ' does not match its schema: ' +
    ajv.errorsText(validate.errors, { separator: '\n  ' }) + '\n  value: ' + JSON.stringify(value).slice(0, 2000));
}

const operations = [];
for (const [p, item] of Object.entries(doc.paths)) {
  for (const [method, op] of Object.entries(item)) operations.push({ path: p, method, op });
}
const byId = new Map(operations.map((o) => [o.op.operationId, o]));
const answered = new Map(); // operation id -> statuses seen
let checked = 0;
const undeclared = []; // what the document does not say of the answers, one line each

let server;
let token;
let secret;

async function call(o, { body, headers = {}, suffix = '' } = {}) {
  const res = await fetch(server.base + o.path + suffix, {
    method: o.method.toUpperCase(), headers, body, redirect: 'manual',
  });
  const text = await res.text();
  check(o, res, text);
  return { status: res.status, text, json: () => JSON.parse(text), headers: res.headers };
}

// The answer must be listed for the operation; a body must come in a content type the document
// names for it and match that schema, and an empty body needs an answer without content or one
// that says it may come without ("x-empty-body"), and no Content-Type.
function check(o, res, text) {
  checked++;
  const what = `${o.method.toUpperCase()} ${o.path} ${res.status}`;
  const problem = undeclaredIn(o, res, text);
  if (problem) undeclared.push(`${what}: ${problem}`);
}

function undeclaredIn(o, res, text) {
  const listed = answerOf(o.op.responses[String(res.status)]);
  if (!listed) return `the document lists no such answer (body ${JSON.stringify(text.slice(0, 200))})`;
  if (!answered.has(o.op.operationId)) answered.set(o.op.operationId, new Set());
  answered.get(o.op.operationId).add(res.status);
  const type = res.headers.get('content-type');
  const named = Object.keys(listed.content || {});
  if (text === '') {
    if (named.length && listed['x-empty-body'] !== true) return `an empty body where the document names ${named}`;
    return type === null ? '' : `an empty body of type ${type}`;
  }
  const media = (listed.content || {})[type];
  if (!media) return `the document names no body of type ${type} (it names ${named})`;
  try {
    assertValid(media.schema, resolve(media.schema).type === 'string' ? text : JSON.parse(text), 'the body');
  } catch (e) {
    return e.message;
  }
  return '';
}

function jsonHeaders(extra = {}) {
  return { 'Content-Type': 'application/json', Authorization: 'Bearer ' + token, ...extra };
}

async function post(o, body, extra) {
  return call(o, { body: typeof body === 'string' ? body : JSON.stringify(body), headers: jsonHeaders(extra) });
}

// A signed token with the given claims, as another holder of the key could make one.
function signed(claims) {
  const part = (v) => Buffer.from(JSON.stringify(v)).toString('base64url');
  const head = part({ alg: 'HS256', typ: 'JWT' }) + '.' + part(claims);
  return head + '.' + crypto.createHmac('sha256', secret).update(head).digest('base64url');
}

// JSON that opens more arrays and objects inside one another than the server reads (64).
const TOO_DEEP = '{"a":' + '['.repeat(64) + ']'.repeat(64) + '}';

// The refusals every POST behind the token check answers, whatever its body.
async function refusals(o) {
  const now = Math.floor(Date.now() / 1000);
  const other = signed({ id: 'other', exp: now + 600, orig_iat: now });
  const noExpiry = signed({ id: LOGIN, orig_iat: now });
  const cookie = { 'Content-Type': 'application/json', Cookie: 'jwt=' + token };
  const cases = [
    [{ suffix: '/', body: '{}', headers: jsonHeaders() }, 307],
    [{ body: '{}', headers: { 'Content-Type': 'application/json' } }, 401],
    [{ body: Buffer.from('{}') }, 302],
    [{ body: '{}', headers: jsonHeaders({ Authorization: 'Bearer ' + other }) }, 403],
    [{ body: '{}', headers: { ...cookie, Origin: 'http://elsewhere.example' } }, 403],
    [{ body: '{}', headers: jsonHeaders({ Authorization: 'Bearer ' + noExpiry }) }, 400],
    [{ body: '{"a":"' + 'x'.repeat(1 << 20) + '"}', headers: jsonHeaders() }, 413],
  ];
  for (const body of unreadable(o)) cases.push([{ body, headers: jsonHeaders() }, 400]);
  for (const [request, status] of cases) {
    const r = await call(o, request);
    const what = `${o.path} ${JSON.stringify(request.headers)} ${String(request.body).slice(0, 80)}`;
    assert.equal(r.status, status, what);
  }
}

// Bodies the route cannot read: not JSON, none, nested too deep, not an object, and for each key
// of the request schema a value of another JSON type.
function unreadable(o) {
  const bodies = ['not json', '', TOO_DEEP, '[]', '{"a":1} trailing'];
  const schema = resolve(requestSchema(o));
  for (const [key, property] of Object.entries(schema.properties || {})) {
    const wrong = otherType(property);
    if (wrong !== undefined) bodies.push(JSON.stringify({ [key]: wrong }));
  }
  return bodies;
}

// A value of a JSON type the property does not take, or undefined when it takes any.
function otherType(property) {
  const types = new Set((property.oneOf || [property]).map((s) => resolve(s).type));
  if (property.format === 'date-time') return '2026-03-01';
  if (types.has('string')) return 7;
  if (types.has('integer')) return 1.5;
  if (types.has('number') || types.has('boolean') || types.has('array')) return 'x';
  return undefined;
}

// The texts a relation id refuses (empty or digits within a signed 64-bit integer are ids).
const NOT_IDS = ['1e3', ' 1', '1 ', 'abc', '-1', '+1', '1.0', '0x1', '9223372036854775808',
  '99999999999999999999'];

// The keys of the request schema that name another record, as the document declares them.
function relationKeys(o) {
  return Object.entries(resolve(requestSchema(o)).properties || {})
    .filter(([, property]) => property.pattern === '^[0-9]*$').map(([key]) => key);
}

// Every relation key refuses what is no id, and stores and answers an id without its leading
// zeros; an empty one is no relation.
async function relationIds(o, body) {
  for (const key of relationKeys(o)) {
    const id = body[key];
    assert.ok(/^[1-9][0-9]*$/.test(id), `${o.path}: no ${key} to post`);
    for (const wrong of NOT_IDS) {
      const r = await post(o, { ...body, [key]: wrong });
      assert.equal(r.status, 400, `${o.path} ${key} ${JSON.stringify(wrong)}`);
      assert.equal(r.text, '', `${o.path} ${key} ${JSON.stringify(wrong)}`);
    }
    for (const [posted, stored] of [['00' + id, id], ['9223372036854775807', '9223372036854775807'], ['', '']]) {
      const r = await post(o, { ...body, [key]: posted });
      assert.equal(r.status, 200, `${o.path} ${key} ${JSON.stringify(posted)} ${r.text}`);
      assert.equal(r.json().item[key], stored, `${o.path} ${key} ${JSON.stringify(posted)}`);
    }
  }
}

function requestSchema(o) {
  return o.op.requestBody.content['application/json'].schema;
}

// A body with every key of the request schema: texts, times, numbers and flags of their type;
// "<kind>_id" keys name an entity made before.
const created = new Map(); // "garden" -> id
function sampleBody(o, name) {
  const body = {};
  for (const [key, schema] of Object.entries(resolve(requestSchema(o)).properties)) {
    if (key.endsWith('_id')) body[key] = created.get(key.slice(0, -3)) || '';
    else if (schema.format === 'date-time') body[key] = '2026-03-01T09:30:00+01:00';
    else if (schema.type === 'string') body[key] = key === 'name' ? name : `<${key}> & more`;
    else if (schema.type === 'integer') body[key] = 3;
    else if (schema.type === 'number') body[key] = 2.5;
    else if (schema.type === 'boolean') body[key] = true;
    else body[key] = { posted: [1, 2] };
  }
  assertValid(requestSchema(o), body, o.path + ' request');
  return body;
}

function kindOf(o) {
  return o.path.replace(/^\/api\/v1\/(create|update|list)-/, '').replace(/s$/, '').replace(/-/g, '_');
}

function apiOperations(verb) {
  return operations.filter((o) => o.path.startsWith('/api/v1/' + verb + '-'));
}

// Creates come first and in an order that gives every "<kind>_id" key an entity to name.
function createOrder() {
  const pending = apiOperations('create');
  const order = [];
  const known = new Set();
  while (pending.length) {
    const i = pending.findIndex((o) => Object.keys(resolve(requestSchema(o)).properties)
      .every((k) => !k.endsWith('_id') || known.has(k.slice(0, -3))));
    assert.ok(i >= 0, 'the create operations name each other in a circle');
    const [o] = pending.splice(i, 1);
    known.add(kindOf(o));
    order.push(o);
  }
  return order;
}

describe('the interface description', () => {
  before(async () => {
    server = await startServer();
    const envFile = fs.readFileSync(path.join(server.root, 'config', 'envs', 'env.dot'), 'utf8');
    secret = /^JWT_SECRET_KEY=(.*)$/m.exec(envFile)[1];
  });
  after(() => stopServer(server));

  test('is a valid OpenAPI 3.1 document', async () => {
    const { Validator } = await import('@seriousme/openapi-schema-validator');
    const validator = new Validator();
    const result = await validator.validate(structuredClone(doc));
    assert.equal(validator.version, '3.1');
    assert.ok(result.valid, JSON.stringify(result.errors, null, 2));
  });

  test('its schemas compile as JSON Schema 2020-12 in strict mode', () => {
    for (const o of operations) {
      for (const answer of Object.values(o.op.responses).map(answerOf)) {
        for (const media of Object.values(answer.content || {})) validatorOf(media.schema);
      }
      for (const media of Object.values((o.op.requestBody || {}).content || {})) validatorOf(media.schema);
    }
  });

  test('Login, RefreshToken, Logout', async () => {
    const login = byId.get('Login');
    const json = { 'Content-Type': 'application/json' };
    const right = { username: LOGIN, password: PASSWORD };
    assertValid(requestSchema(login), right, 'login request');
    const answer = await call(login, { body: JSON.stringify(right), headers: json });
    assert.equal(answer.status, 200);
    token = answer.json().message;
    const form = { 'Content-Type': 'application/x-www-form-urlencoded' };
    assertValid(login.op.requestBody.content[form['Content-Type']].schema, right, 'login form');
    assert.equal((await call(login, { body: new URLSearchParams(right).toString(), headers: form })).status, 302);
    assert.equal((await call(login, { body: '{"username":"x","password":"y"}', headers: json })).status, 401);
    assert.equal((await call(login, { body: '{}', headers: json })).status, 401);
    assert.equal((await call(login, { body: Buffer.from('{}') })).status, 302);
    assert.equal((await call(login, { body: '{}', headers: json, suffix: '/' })).status, 307);
    assert.equal((await call(login, { body: 'x'.repeat((1 << 20) + 1), headers: json })).status, 413);
    for (const body of ['not json', '', '[]', '{"username":1,"password":2}']) {
      assert.equal((await call(login, { body, headers: json })).status, 401, body);
    }
    assert.equal((await call(login, { body: TOO_DEEP, headers: json })).status, 400);

    const refresh = byId.get('RefreshToken');
    assert.equal((await call(refresh, { headers: { Authorization: 'Bearer ' + token } })).status, 200);
    assert.equal((await call(refresh, { headers: json })).status, 401);
    assert.equal((await call(refresh, {})).status, 302);
    assert.equal((await call(refresh, { suffix: '/' })).status, 301);
    const now = Math.floor(Date.now() / 1000);
    const noLogin = signed({ id: LOGIN, exp: now + 600 });
    assert.equal((await call(refresh, { headers: { Authorization: 'Bearer ' + noLogin } })).status, 500);
    const stale = signed({ id: LOGIN, exp: now + 600, orig_iat: now - 13 * 3600 });
    assert.equal((await call(refresh, { headers: { ...json, Authorization: 'Bearer ' + stale } })).status, 401);

    const logout = byId.get('Logout');
    assert.equal((await call(logout, {})).status, 302);
    assert.equal((await call(logout, { suffix: '/' })).status, 301);
  });

  for (const o of createOrder()) {
    test(o.op.operationId, async () => {
      const r = await post(o, sampleBody(o, 'Sample ' + kindOf(o)));
      assert.equal(r.status, 200, r.text);
      created.set(kindOf(o), r.json().item.id);
      await relationIds(o, sampleBody(o, 'Related ' + kindOf(o)));
      await refusals(o);
    });
  }

  for (const o of apiOperations('update')) {
    test(o.op.operationId, async () => {
      const id = created.get(kindOf(o));
      assert.ok(id, 'nothing was created to update');
      assert.equal((await post(o, { ...sampleBody(o, 'Renamed'), id })).status, 200);
      assert.equal((await post(o, { ...sampleBody(o, 'Nobody'), id: '999999' })).status, 500);
      await relationIds(o, { ...sampleBody(o, 'Renamed'), id });
      await refusals(o);
    });
  }

  // Every operation the document names for a key filters (the read carries one condition); any
  // other, those it names for other keys and a few it names nowhere, is dropped without a word.
  const filterOf = (o) => resolve(resolve(requestSchema(o)).properties.Filters.oneOf[0].items);
  const everyOperation = [...new Set(['eq', 'neq', 'contains', 'gt', 'lt', 'in', 'EQ', ...apiOperations('list')
    .flatMap((o) => filterOf(o).anyOf.flatMap((f) => f.properties.Operation.enum))])];
  for (const o of apiOperations('list')) {
    test(o.op.operationId, async () => {
      const conditions = async (filter) => {
        const body = { page: 1, Filters: [filter], Columns: [{ Key: 'name', Hidden: true }] };
        const r = await post(o, body);
        assert.equal(r.status, 200, JSON.stringify(filter) + ' ' + r.text);
        return r.json().page.Modulation.Filters;
      };
      for (const choice of filterOf(o).anyOf) {
        const key = choice.properties.Key.const;
        const value = choice.properties.Value.pattern ? '3' : key.endsWith('id') ? '1' : 'Sample';
        for (const operation of everyOperation) {
          const filter = { Type: 'fields', Key: key, Operation: operation, Value: value };
          const named = choice.properties.Operation.enum.includes(operation);
          if (named) assertValid(requestSchema(o), { Filters: [filter] }, o.path + ' request');
          assert.equal((await conditions(filter) || []).length, named ? 1 : 0, JSON.stringify(filter));
        }
      }
      assert.equal((await post(o, {})).status, 200);
      assert.equal((await post(o, { page: 2 })).status, 200);
      const unknown = { Type: 'fields', Key: 'secret', Operation: 'eq', Value: 'x' };
      assert.equal((await post(o, { Filters: [unknown] })).status, 500);
      await refusals(o);
    });
  }

  test('Autocomplete', async () => {
    const o = byId.get('Autocomplete');
    for (const choice of resolve(requestSchema(o)).anyOf) {
      const key = choice.properties.key.const;
      for (const filter of choice.properties.filters.oneOf[0].items.properties.key.enum) {
        const named = filter === 'id' ? key.replace(/s$/, '') : filter.slice(0, -3);
        const value = filter.endsWith('id') ? created.get(named) : 'Sample';
        const body = { key, search: 'Sam', filters: [{ key: filter, value: value || '1' }] };
        assertValid(requestSchema(o), body, 'autocomplete request');
        const r = await post(o, body);
        assert.equal(r.status, 200, key);
        if (filter.endsWith('id')) assert.ok(r.json().items, `${key} filtered by ${filter} found nothing`);
        if (filter === 'id') assert.deepEqual(r.json().items.map((i) => i.id), [value], `${key} by id`);
      }
      // A key the document does not name is skipped: the answer is that of no filter.
      const all = (await post(o, { key })).json();
      assert.deepEqual((await post(o, { key, filters: [{ key: 'created_at', value: 'x' }] })).json(), all, key);
    }
    assert.equal((await post(o, { key: 'nothing' })).status, 200);
    await refusals(o);
  });

  test('Search', async () => {
    const o = byId.get('Search');
    for (const body of [{ Search: 'Sample' }, { Search: 'no such thing' },
      { Search: 'Sample', Kind: 'scoped', Scope: [{ Name: 'garden_id', Value: created.get('garden'), Text: 'x' }] }]) {
      assertValid(requestSchema(o), body, 'search request');
      assert.equal((await post(o, body)).status, 200);
    }
    // Searches at once: those that meet a build under way answer "indexing".
    const together = await Promise.all([1, 2, 3, 4].map(() => post(o, { Search: 'Sample' })));
    assert.deepEqual(together.map((r) => r.status), [200, 200, 200, 200]);
    await refusals(o);
  });

  // Last of the calls: it closes the login to the tests' address.
  test('Login after ten failures within a minute', async () => {
    const login = byId.get('Login');
    const wrong = { body: '{"username":"x","password":"y"}', headers: { 'Content-Type': 'application/json' } };
    const statuses = [];
    for (let i = 0; i < 11 && statuses.at(-1) !== 429; i++) statuses.push((await call(login, wrong)).status);
    assert.deepEqual(statuses, [...Array(statuses.length - 1).fill(401), 429]);
  });

  test('every answer is one the document declares', (t) => {
    t.diagnostic(`${checked} answers checked, ${undeclared.length} undeclared`);
    assert.deepEqual(undeclared, []);
  });

  test('every operation of the document was answered with success', (t) => {
    for (const o of operations) {
      const seen = answered.get(o.op.operationId) || new Set();
      const unseen = Object.keys(o.op.responses).filter((s) => !seen.has(Number(s)));
      if (unseen.length) t.diagnostic(`${o.op.operationId}: not answered here with ${unseen.join(', ')}`);
    }
    // Logout has no 200: its success is the redirect.
    const missing = operations.filter((o) => {
      const seen = answered.get(o.op.operationId);
      return !seen || !seen.has(o.op.responses['200'] ? 200 : 302);
    }).map((o) => o.op.operationId);
    assert.deepEqual(missing, []);
  });
});
