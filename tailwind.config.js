// Build of assets/css/output.css (scripts/install.sh runs it): the classes of the server's
// markup (ornavo/, src/) and of our own browser scripts, with the shared theme.
const shared = require('./assets/js/tailwind_config.js');

module.exports = {
  content: [
    './ornavo/**/*.{cpp,hpp}',
    './src/**/*.{cpp,hpp}',
    './assets/**/*.js',
    // Icon path data and the third-party library hold no class names.
    '!./ornavo/components/atoms/icons/fa_icon_table.cpp',
    '!./assets/libs/**',
  ],
  theme: shared.theme,
  safelist: shared.safelist,
  plugins: [],
};
