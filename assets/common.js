// Page-wide helpers that the server's markup calls by name:
//   advancedInput(value) / fetchOptions(key, filters)  the select that completes from the server
//   showTextIntoModal(link)                           a long text or JSON document in a window
//   G_getRemoteForm(url)                              a form of this server shown in a window
//   G_isLocalPath(url)                                whether url is a path on this server
// Text that comes from the page or the server goes into the document as text (textContent),
// never as markup.
(function () {
  'use strict';

  const AUTOCOMPLETE_URL = '/ajx/autocomplete';

  // Only a path on this server is followed or fetched: never another host, never a script URL.
  function isLocalPath(url) {
    return typeof url === 'string' && url.startsWith('/') && !url.startsWith('//') &&
      !url.startsWith('/\\');
  }

  function el(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  // --- the select that completes from the server -------------------------------------------

  // The options of one autocomplete key: [{id, text}], ids and texts as strings. An answer
  // without items (or a failed request) gives no options.
  function loadOptions(key, filters) {
    const body = JSON.stringify({
      key: String(key == null ? '' : key),
      search: '',
      filters: Array.isArray(filters) ? filters.map((f) => ({
        key: String(f && f.key != null ? f.key : ''),
        value: String(f && f.value != null ? f.value : ''),
      })) : [],
    });
    return fetch(AUTOCOMPLETE_URL, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', Accept: 'application/json' },
      body,
      credentials: 'same-origin',
    })
      .then((response) => (response.ok ? response.json() : { items: null }))
      .then((answer) => (answer && Array.isArray(answer.items) ? answer.items : [])
        .filter((item) => item && item.id != null)
        .map((item) => ({ id: String(item.id), text: String(item.text == null ? '' : item.text) })))
      .catch(() => []);
  }

  function advancedInput(value) {
    return {
      value: String(value == null ? '' : value),
      filter: '',
      options: [],
      show: false,
      focusedOptionIndex: -1,

      fetchOptions(key, filters) {
        return loadOptions(key, filters).then((options) => {
          this.options = options;
          this.filter = this.selectedText();
        });
      },

      selectedText() {
        const chosen = this.options.find((option) => option.id === this.value);
        return chosen ? chosen.text : '';
      },

      // While the box shows the chosen option (or nothing), every option is offered; once the
      // user types, those whose text holds what was typed, ignoring case.
      filteredOptions() {
        const typed = String(this.filter || '').trim().toLowerCase();
        if (typed === '' || this.filter === this.selectedText()) return this.options;
        return this.options.filter((option) => option.text.toLowerCase().includes(typed));
      },

      isOpen() {
        return this.show;
      },

      open() {
        if (this.show) return;
        this.show = true;
        const index = this.filteredOptions().findIndex((option) => option.id === this.value);
        this.focusedOptionIndex = index;
      },

      // Closing keeps the chosen option; an emptied search box clears the choice.
      close() {
        if (!this.show) return;
        this.show = false;
        this.focusedOptionIndex = -1;
        if (String(this.filter || '').trim() === '') this.value = '';
        this.filter = this.selectedText();
      },

      toggle() {
        if (this.show) this.close(); else this.open();
      },

      choose(option) {
        if (!option) return;
        this.value = option.id;
        this.filter = option.text;
        this.show = false;
        this.focusedOptionIndex = -1;
      },

      selectOption() {
        const shown = this.filteredOptions();
        if (!this.show) {
          this.open();
          return;
        }
        if (this.focusedOptionIndex >= 0 && this.focusedOptionIndex < shown.length) {
          this.choose(shown[this.focusedOptionIndex]);
        } else if (shown.length === 1) {
          this.choose(shown[0]);
        }
      },

      onOptionClick(index) {
        this.choose(this.filteredOptions()[index]);
      },

      focusNextOption() {
        if (!this.show) this.open();
        const count = this.filteredOptions().length;
        if (count === 0) return;
        this.focusedOptionIndex = this.focusedOptionIndex + 1 >= count ? 0 : this.focusedOptionIndex + 1;
      },

      focusPrevOption() {
        if (!this.show) this.open();
        const count = this.filteredOptions().length;
        if (count === 0) return;
        this.focusedOptionIndex = this.focusedOptionIndex <= 0 ? count - 1 : this.focusedOptionIndex - 1;
      },

      classOption(id, index) {
        let css = 'cursor-pointer w-full border-gray-100 border-b hover:bg-teal-100';
        if (this.focusedOptionIndex === index) css += ' bg-teal-100';
        if (String(id) === this.value) css += ' font-semibold';
        return css;
      },
    };
  }

  // --- windows ---------------------------------------------------------------------------------

  // A window over the page holding body (a node); closed by its button, Escape or a click
  // beside it. Gives the window's element.
  function openWindow(title, body) {
    const backdrop = el('div',
      'tv-modal fixed inset-0 z-50 flex items-center justify-center bg-gray-500 bg-opacity-75 p-4');
    backdrop.setAttribute('role', 'dialog');
    backdrop.setAttribute('aria-modal', 'true');
    const panel = el('div', 'flex w-full max-w-3xl flex-col rounded-lg bg-white shadow-xl');
    panel.style.maxHeight = '85vh';
    const header = el('div', 'flex items-center justify-between border-b border-gray-200 px-4 py-3');
    const heading = el('h2', 'text-base font-semibold text-gray-800', title);
    const closeButton = el('button',
      'rounded-lg border border-gray-200 bg-white px-3 py-1 text-sm text-gray-800 hover:bg-gray-50',
      'Close');
    closeButton.type = 'button';
    header.append(heading, closeButton);
    panel.append(header, body);
    backdrop.append(panel);

    const onKey = (event) => {
      if (event.key === 'Escape') close();
    };
    function close() {
      document.removeEventListener('keydown', onKey);
      backdrop.remove();
    }
    closeButton.addEventListener('click', close);
    backdrop.addEventListener('click', (event) => {
      if (event.target === backdrop) close();
    });
    document.addEventListener('keydown', onKey);
    document.body.append(backdrop);
    closeButton.focus();
    return backdrop;
  }

  function stopDefault() {
    const event = window.event;
    if (event && typeof event.preventDefault === 'function') event.preventDefault();
  }

  // The rich-text and JSON cells: the link's data-text, shown as text whatever it holds.
  function showTextIntoModal(link) {
    stopDefault();
    const text = link && link.getAttribute ? (link.getAttribute('data-text') || '') : '';
    const pre = el('pre', 'overflow-auto p-4 text-sm text-gray-800', text);
    const modal = openWindow('Text', pre);
    modal.classList.add('tv-text-modal');
    return false;
  }

  // A form that this server renders on another page, fetched and shown in a window. Only the
  // form itself is taken, without scripts or inline handlers; it posts as it would there.
  function G_getRemoteForm(url) {
    stopDefault();
    const body = el('div', 'overflow-auto p-4');
    openWindow('Form', body);
    if (!isLocalPath(url)) {
      body.textContent = 'The form could not be loaded.';
      return false;
    }
    fetch(url, { credentials: 'same-origin', headers: { Accept: 'text/html' } })
      .then((response) => {
        if (!response.ok) throw new Error('status ' + response.status);
        return response.text();
      })
      .then((html) => {
        const doc = new DOMParser().parseFromString(html, 'text/html');
        const found = doc.querySelector('main form') || doc.querySelector('form');
        if (!found) throw new Error('no form');
        const holder = found.closest('[x-data]') || found;
        holder.querySelectorAll('script, iframe, object, embed, link, style, meta, base')
          .forEach((node) => node.remove());
        for (const node of [holder, ...holder.querySelectorAll('*')]) {
          for (const attribute of Array.from(node.attributes)) {
            const name = attribute.name.toLowerCase();
            const value = attribute.value.trim().toLowerCase();
            if (name.startsWith('on') ||
                ((name === 'href' || name === 'action' || name === 'formaction' || name === 'src') &&
                 value.startsWith('javascript:'))) {
              node.removeAttribute(attribute.name);
            }
          }
        }
        body.replaceChildren(document.importNode(holder, true));
      })
      .catch(() => {
        body.textContent = 'The form could not be loaded.';
      });
    return false;
  }

  window.advancedInput = advancedInput;
  window.fetchOptions = loadOptions;
  window.showTextIntoModal = showTextIntoModal;
  window.G_getRemoteForm = G_getRemoteForm;
  window.G_isLocalPath = isLocalPath;
})();
