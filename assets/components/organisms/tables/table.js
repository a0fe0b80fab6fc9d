// The client side of the data table (x-data "table('<id>')"): the filter choice, the chips of the
// filters in force, the column choice and the select-all checkbox. Every choice becomes a new
// request of the page that holds the table, in the query format the server reads:
//   filters[fields][<key>][<operation>]=<value>   one per filter in force
//   columns[visibility][<key>]=true|false          one per data column, when the choice changed
(function () {
  'use strict';

  const FILTER_PREFIX = 'filters[fields][';
  const COLUMN_PREFIX = 'columns[visibility][';

  function filterParam(key, operation) {
    return FILTER_PREFIX + key + '][' + operation + ']';
  }

  // The page's own address with the query changed by edit; a changed filter or column choice
  // starts again on the first page.
  function pageUrlWith(edit) {
    const url = new URL(window.location.href);
    url.searchParams.delete('page');
    edit(url.searchParams);
    url.hash = '';
    return url.pathname + url.search;
  }

  function go(url) {
    window.location.assign(url);
  }

  function table(tableId) {
    let root = null;

    // Elements of this table only: a detail page holds several tables.
    function inTable(selector) {
      return root ? Array.from(root.querySelectorAll(selector)) : [];
    }

    function byId(id) {
      return inTable('[id]').find((el) => el.id === id) || null;
    }

    function selectValue(id) {
      const select = byId(id);
      return select ? select.value : '';
    }

    // The column checkboxes carry the column key as their name and no table type; the row and
    // select-all checkboxes carry a data-table-type.
    function columnCheckboxes() {
      return inTable('input[type="checkbox"]').filter((box) => !box.hasAttribute('data-table-type'));
    }

    return {
      showFilter: false,
      showSelectColumns: false,
      filterKey: '',
      operationKey: '',
      value: '',

      init() {
        root = this.$el;
      },

      toggleFiltersChoice() {
        this.showFilter = !this.showFilter;
        if (this.showFilter && this.filterKey === '') this.pickFilter(selectValue('_new_filter'));
      },

      // The filter select has no empty option: the first filter counts as chosen until another is.
      pickFilter(key) {
        this.filterKey = key || '';
        this.operationKey = this.filterKey === '' ? '' : selectValue('_new_filter_' + this.filterKey);
        this.value = '';
      },

      chooseFilter(event) {
        this.pickFilter(event && event.target ? event.target.value : '');
      },

      chooseOperation(event) {
        this.operationKey = event && event.target ? event.target.value : '';
      },

      createFilter() {
        if (this.filterKey === '' || this.operationKey === '') return;
        const key = this.filterKey;
        const operation = this.operationKey;
        const value = String(this.value == null ? '' : this.value);
        go(pageUrlWith((params) => params.set(filterParam(key, operation), value)));
      },

      removeFilter(key, operation) {
        go(pageUrlWith((params) => params.delete(filterParam(key, operation))));
      },

      toggleSelectColumns() {
        this.showSelectColumns = !this.showSelectColumns;
      },

      // The server drew each checkbox checked for a shown column; the clicked one flips, every
      // other column keeps what the server showed.
      selectColumn(key) {
        const boxes = columnCheckboxes();
        if (!boxes.some((box) => box.name === key)) return;
        go(pageUrlWith((params) => {
          for (const name of Array.from(params.keys())) {
            if (name.startsWith(COLUMN_PREFIX)) params.delete(name);
          }
          for (const box of boxes) {
            const shown = box.name === key ? !box.defaultChecked : box.defaultChecked;
            params.set(COLUMN_PREFIX + box.name + ']', shown ? 'true' : 'false');
          }
        }));
      },

      checkAllIds() {
        const all = inTable('input[data-table-type="checkbox_ids_controller"]')
          .find((box) => box.getAttribute('data-table-id') === tableId);
        const checked = all ? all.checked : false;
        for (const box of this.checkedIdBoxes(false)) box.checked = checked;
      },

      // The row checkboxes of this table; with onlyChecked, those ticked.
      checkedIdBoxes(onlyChecked) {
        return inTable('input[data-table-type="checkbox_id"]').filter(
          (box) => box.getAttribute('data-table-id') === tableId && (!onlyChecked || box.checked));
      },

      // The ids of the ticked rows, for the checkbox actions.
      checkedIds() {
        return this.checkedIdBoxes(true).map((box) => box.getAttribute('data-id'));
      },
    };
  }

  window.table = table;
})();
