// The development widget of the top bar (x-data "debug('<port>')", x-init "connect"): listens
// to the debug server's event stream on this host and shows the lost-connection indicator while
// the stream is down. Without a port (the test environment) there is nothing to watch.
(function () {
  'use strict';

  const RETRY_MS = 3000;

  function debug(port) {
    let source = null;
    let retry = null;
    const wanted = /^[0-9]{1,5}$/.test(String(port == null ? '' : port)) ? String(port) : '';

    return {
      port: wanted,
      showIndicator: false,

      connect() {
        if (this.port === '' || typeof window.EventSource !== 'function') return;
        clearTimeout(retry);
        if (source) source.close();
        // The debug server runs beside the application, on the same host.
        const url = window.location.protocol + '//' + window.location.hostname + ':' + this.port + '/sse';
        source = new EventSource(url);
        source.onopen = () => { this.showIndicator = false; };
        source.onmessage = () => { this.showIndicator = false; };
        source.onerror = () => {
          this.showIndicator = true;
          if (source && source.readyState === EventSource.CLOSED) {
            retry = setTimeout(() => this.connect(), RETRY_MS);
          }
        };
      },

      destroy() {
        clearTimeout(retry);
        if (source) source.close();
        source = null;
      },
    };
  }

  window.debug = debug;
})();
