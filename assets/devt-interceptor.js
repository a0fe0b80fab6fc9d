// Development only, loaded before every other script: the requests a page sends by script carry
// the uid of the request that rendered the page (meta "devt-parent-uid") in the header
// "devt_parent_uid", so the development records link a page to the calls it made.
(function () {
  'use strict';

  const HEADER = 'devt_parent_uid';

  function parentUid() {
    const meta = document.querySelector('meta[name="devt-parent-uid"]');
    return meta ? meta.getAttribute('content') || '' : '';
  }

  function sameOrigin(url) {
    try {
      return new URL(url, window.location.href).origin === window.location.origin;
    } catch (e) {
      return false;
    }
  }

  const originalFetch = window.fetch;
  if (typeof originalFetch === 'function') {
    window.fetch = function (input, init) {
      const uid = parentUid();
      const url = input instanceof Request ? input.url : String(input);
      if (uid === '' || !sameOrigin(url)) return originalFetch.call(this, input, init);
      const request = new Request(input, init);
      if (!request.headers.has(HEADER)) request.headers.set(HEADER, uid);
      return originalFetch.call(this, request);
    };
  }

  const originalOpen = XMLHttpRequest.prototype.open;
  const originalSend = XMLHttpRequest.prototype.send;
  XMLHttpRequest.prototype.open = function (method, url) {
    this.__devtSameOrigin = sameOrigin(url);
    return originalOpen.apply(this, arguments);
  };
  XMLHttpRequest.prototype.send = function () {
    const uid = parentUid();
    if (uid !== '' && this.__devtSameOrigin) this.setRequestHeader(HEADER, uid);
    return originalSend.apply(this, arguments);
  };
})();
