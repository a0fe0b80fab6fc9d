// The test and development head loads this script where the production head links the
// compiled style sheet. Here it links that same sheet, built from our sources at install
// time, so every environment shows the same styles and no page asks any other host.
(function () {
  window.tailwind = window.tailwind || {};
  const link = document.createElement('link');
  link.rel = 'stylesheet';
  link.href = '/assets-kit/css/output.css';
  const me = document.currentScript;
  if (me && me.parentNode) {
    me.parentNode.insertBefore(link, me.nextSibling);
  } else {
    document.head.appendChild(link);
  }
})();
