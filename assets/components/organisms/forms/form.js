// The client side of the kit's form (x-data "form()"): the "then" choice of where to go after
// submitting, bound as `redirect` to both the select and the hidden "_redirect" field, and a
// guard against sending the same form twice.
(function () {
  'use strict';

  function form() {
    return {
      redirect: '',
      sending: false,

      init() {
        const root = this.$el;
        // The server writes the first choice into the hidden field; start from it.
        const hidden = root.querySelector('input[type="hidden"][name="_redirect"]');
        if (hidden) this.redirect = hidden.getAttribute('value') || '';
        const element = root.querySelector('form');
        if (element) element.addEventListener('submit', (event) => this.onSubmit(event, element));
      },

      onSubmit(event, element) {
        if (event.defaultPrevented) return;
        if (this.sending) {
          event.preventDefault();
          return;
        }
        this.sending = true;
        element.setAttribute('aria-busy', 'true');
        // A page kept by the browser's history comes back ready to send again.
        window.addEventListener('pageshow', () => {
          this.sending = false;
          element.removeAttribute('aria-busy');
        }, { once: true });
      },
    };
  }

  window.form = form;
})();
