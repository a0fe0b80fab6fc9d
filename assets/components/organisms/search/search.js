// The search palette (x-data "search()" on #_search-search-component, inside the hidden dialog
// #_search-search that every application page carries). Ctrl+K, Cmd+K or "/" outside a text
// field opens it, as does any element with the attribute data-search-open; typing asks the
// server (POST /ajx/search) for hits, the arrow keys move the highlight, Tab switches between
// all entities and the page's own scope, Enter or a click opens the hit's page, Escape closes.
(function () {
  'use strict';

  const DIALOG_ID = '_search-search';
  const COMPONENT_ID = '_search-search-component';
  const INPUT_ID = '_search-search-input';
  const SEARCH_URL = '/ajx/search';
  const TYPING_PAUSE_MS = 150;
  const INDEXING_RETRY_MS = 300;
  const INDEXING_RETRIES = 10;

  // The hits come as rendered markup; the palette keeps only their texts, so nothing a user
  // typed into an entity can become markup here. DOMParser builds an inert document: no script
  // runs and nothing is loaded while the texts are taken out.
  function textsOfMarkup(markup) {
    const doc = new DOMParser().parseFromString(String(markup == null ? '' : markup), 'text/html');
    const texts = [];
    if (!doc.body) return texts;
    const walker = doc.createTreeWalker(doc.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const text = node.nodeValue.replace(/\s+/g, ' ').trim();
      if (text !== '') texts.push(text);
    }
    return texts;
  }

  // The palette's template inserts `Html` as markup: the hit's first text (its name) and then the
  // others (its kind), each set as text and so escaped.
  function hitMarkup(texts) {
    const holder = document.createElement('div');
    texts.forEach((text, index) => {
      const span = document.createElement('span');
      if (index > 0) {
        holder.append(' ');
        span.className = 'ms-1 text-scale-7 italic';
      }
      span.textContent = text;
      holder.append(span);
    });
    return holder.innerHTML;
  }

  function readScope(element) {
    try {
      const items = JSON.parse((element && element.getAttribute('data-scope')) || '[]');
      if (!Array.isArray(items)) return [];
      return items
        .filter((item) => item && typeof item === 'object')
        .map((item) => ({ Name: String(item.name ?? ''), Value: String(item.value ?? ''), Text: '' }));
    } catch (e) {
      return [];
    }
  }

  function dialog() {
    return document.getElementById(DIALOG_ID);
  }

  function isOpen() {
    const d = dialog();
    return !!d && !d.classList.contains('hidden');
  }

  function openPalette() {
    const d = dialog();
    if (!d) return;
    d.classList.remove('hidden');
    const input = document.getElementById(INPUT_ID);
    if (input) {
      input.focus();
      input.select();
    }
  }

  function closePalette() {
    const d = dialog();
    if (d) d.classList.add('hidden');
  }

  function isTextField(element) {
    if (!element) return false;
    if (element.isContentEditable) return true;
    const name = element.tagName;
    return name === 'INPUT' || name === 'TEXTAREA' || name === 'SELECT';
  }

  function search() {
    let timer = null;
    let sequence = 0;
    let lastQuery = null;
    let inflight = null;

    return {
      search: '',
      results: [],
      searchKinds: [{ key: 'all', text: 'All' }],
      kindIndex: 0,
      cursor: -1,
      scope: [],

      init() {
        this.scope = readScope(this.$el);
        if (this.scope.length > 0) this.searchKinds.push({ key: 'scoped', text: 'This page' });
      },

      currentKind() {
        return this.searchKinds[this.kindIndex] || this.searchKinds[0];
      },

      nextSearchKind() {
        this.kindIndex = (this.kindIndex + 1) % this.searchKinds.length;
        this.runSearch();
      },

      // Bound to keyup: searches once the typing pauses and only when the text changed, so the
      // arrow and Enter keys leave the hits as they are.
      doSearch() {
        if (this.search === lastQuery) return;
        clearTimeout(timer);
        timer = setTimeout(() => this.runSearch(), TYPING_PAUSE_MS);
      },

      runSearch(retries = INDEXING_RETRIES) {
        clearTimeout(timer);
        const query = this.search;
        lastQuery = query;
        const mine = ++sequence;
        const body = JSON.stringify({ Search: query, Kind: this.currentKind().key, Scope: this.scope });
        const done = () => {
          if (mine === sequence) inflight = null;
        };
        inflight = fetch(SEARCH_URL, {
          method: 'POST',
          headers: { 'Content-Type': 'application/json', Accept: 'application/json' },
          body,
          credentials: 'same-origin',
        })
          .then((response) => (response.ok ? response.json() : { items: [] }))
          .then((answer) => {
            if (mine !== sequence) return; // a later search has been sent
            if (answer && answer.msg === 'indexing' && retries > 0) {
              return new Promise((resolve) => setTimeout(resolve, INDEXING_RETRY_MS))
                .then(() => (mine === sequence ? this.runSearch(retries - 1) : undefined));
            }
            this.showHits(answer && Array.isArray(answer.items) ? answer.items : []);
          })
          .catch(() => {
            if (mine === sequence) this.showHits([]);
          })
          .finally(done);
        return inflight;
      },

      showHits(items) {
        this.results = items.map((item, index) => ({
          Html: hitMarkup(textsOfMarkup(item && item.Html)),
          Url: item && typeof item.Url === 'string' ? item.Url : '',
          Selected: index === 0,
        }));
        this.cursor = this.results.length > 0 ? 0 : -1;
      },

      moveCursor(step) {
        const count = this.results.length;
        if (count === 0) return;
        this.cursor = this.cursor < 0 ? 0 : (this.cursor + step + count) % count;
        this.results.forEach((result, index) => { result.Selected = index === this.cursor; });
      },

      cursorDown() {
        this.moveCursor(1);
      },

      cursorUp() {
        this.moveCursor(-1);
      },

      pick(index) {
        if (index < 0 || index >= this.results.length) return;
        this.cursor = index;
        this.results.forEach((result, i) => { result.Selected = i === index; });
      },

      // Enter right after typing: the hits of what was typed, not of an earlier text.
      chooseCurrent() {
        const waiting = this.search !== lastQuery ? this.runSearch() : inflight;
        if (waiting) {
          waiting.then(() => {
            if (this.search === lastQuery && inflight === null) this.chooseCurrent();
          });
          return;
        }
        const hit = this.results[this.cursor];
        // common.js (loaded with every page) tells a path on this server from anything else.
        if (!hit || !window.G_isLocalPath(hit.Url)) return;
        closePalette();
        window.location.assign(hit.Url);
      },

      close() {
        clearTimeout(timer);
        sequence++;
        inflight = null;
        lastQuery = null;
        closePalette();
      },
    };
  }

  function component() {
    const element = document.getElementById(COMPONENT_ID);
    return element && window.Alpine ? window.Alpine.$data(element) : null;
  }

  document.addEventListener('keydown', (event) => {
    const k = (event.key || '').toLowerCase();
    const chord = k === 'k' && (event.ctrlKey || event.metaKey) && !event.altKey;
    const slash = k === '/' && !event.ctrlKey && !event.metaKey && !event.altKey &&
      !isTextField(event.target);
    if ((chord || slash) && dialog()) {
      event.preventDefault();
      if (isOpen() && chord) closePalette(); else openPalette();
    } else if (k === 'escape' && isOpen() && event.target.id !== INPUT_ID) {
      closePalette();
    }
  });

  // Clicks: an opener anywhere; inside the palette, a hit becomes the current one before its
  // own handler (chooseCurrent) runs; outside the panel, the palette closes.
  document.addEventListener('click', (event) => {
    const target = event.target instanceof Element ? event.target : null;
    if (!target) return;
    if (target.closest('[data-search-open]')) {
      event.preventDefault();
      openPalette();
      return;
    }
    const d = dialog();
    if (!d || !isOpen() || !d.contains(target)) return;
    const root = document.getElementById(COMPONENT_ID);
    const hit = root && target.closest('a');
    if (hit && root.contains(hit)) {
      const data = component();
      const hits = Array.from(root.querySelectorAll('a')).filter((a) => a.closest('template') === null);
      if (data) data.pick(hits.indexOf(hit));
      return;
    }
    const panel = root && root.parentElement;
    if (panel && !panel.contains(target)) closePalette();
  }, true);

  window.search = search;
  window.G_openSearch = openPalette;
})();
