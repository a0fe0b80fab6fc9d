// The utility-class theme of Tavoro: the colour names that the server's markup uses.
// One file serves both sides: the style-sheet build reads it as a module (tailwind.config.js),
// and the test and development head loads it in the page, where it sets `tailwind.config`.
(function (root) {
  const theme = {
    extend: {
      colors: {
        // The grey palette of the pages, light (0) to dark (10).
        scale: {
          0: '#ffffff',
          1: '#f9fafb',
          2: '#f3f4f6',
          3: '#e5e7eb',
          4: '#d1d5db',
          5: '#9ca3af',
          6: '#6b7280',
          7: '#4b5563',
          8: '#374151',
          9: '#1f2937',
          10: '#111827',
        },
        primary: {
          0: '#eff6ff',
          1: '#2563eb',
          2: '#1d4ed8',
          3: '#1e40af',
        },
        success: { DEFAULT: '#14b8a6', light: '#ccfbf1', dark: '#0f766e' },
        warning: { DEFAULT: '#f59e0b', light: '#fef3c7', dark: '#b45309' },
        failure: { DEFAULT: '#ef4444', light: '#fee2e2', dark: '#b91c1c' },
        // The tick of the kit's checkboxes.
        selection: '#2563eb',
      },
      fontFamily: {
        sans: ['"Inter Variable"', 'Inter', 'ui-sans-serif', 'system-ui', '-apple-system',
          '"Segoe UI"', 'Roboto', '"Helvetica Neue"', 'Arial', 'sans-serif'],
      },
    },
  };
  // Classes the server builds from pieces, which no scan of the sources can see whole:
  // the boolean cell's "text-" + colour, the table's "w-1/" + column count, the icon's size.
  const safelist = [
    { pattern: /^text-(success|warning|failure)$/ },
    { pattern: /^w-1\/[2-6]$/ },
    { pattern: /^(h|w)-([3-9]|1[0-2])$/ },
  ];
  const config = { theme, safelist };
  if (typeof module === 'object' && module.exports) {
    module.exports = config;
  } else {
    root.tailwind = root.tailwind || {};
    root.tailwind.config = config;
  }
})(typeof window !== 'undefined' ? window : globalThis);
