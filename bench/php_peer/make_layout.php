<?php
// Cuts the app's own list page (first page of gardens) into the constant parts the peer prints
// around what it computes: everything before the first row, the row's constant pieces between
// the id and name it fills in, and what stands around the count and the page links.
// Usage: php make_layout.php PAGE.html OUT.php
[$self, $pagePath, $outPath] = $argv;
$page = file_get_contents($pagePath);

function cut(string $s, string $mark, int $from = 0): int {
    $at = strpos($s, $mark, $from);
    if ($at === false) {
        fwrite(STDERR, "make_layout: marker not found: $mark\n");
        exit(1);
    }
    return $at;
}

$rowStart = cut($page, "<tr class='bg-white");
$rowEnd = cut($page, "<tr class='bg-white", $rowStart + 1);
$bodyEnd = cut($page, '</tbody>');
$countAt = cut($page, '>15 of ', $bodyEnd) + 1;
$navAt = cut($page, "<nav aria-label='Pagination navigation'", $countAt);
$navEnd = cut($page, '</nav>', $navAt) + strlen('</nav>');

// The first row holds garden 1: its id and name are the holes.
$row = substr($page, $rowStart, $rowEnd - $rowStart);
// (The checkbox's name counts columns, not rows: id_1 in every row, so it is no hole.)
$holes = ["data-id='1'" => "data-id='\x01'",
          "?id=1'" => "?id=\x01'", "form[id]=1'" => "form[id]=\x01'",
          "<span>Garden 00001</span></td><td class='p-3 text-left'><span></span>" =>
              "<span>\x02</span></td><td class='p-3 text-left'><span>\x03</span>"];
$row = strtr($row, $holes);
// The pieces alternate constant text and a hole: id (\x01), name (\x02) or picture (\x03).
$pieces = preg_split('/([\x01\x02\x03])/', $row, -1, PREG_SPLIT_DELIM_CAPTURE);

$out = "<?php\n// Written by make_layout.php from the app's own page: do not edit.\n";
$out .= 'const PAGE_HEAD = ' . var_export(substr($page, 0, $rowStart), true) . ";\n";
$out .= 'const ROW_PIECES = ' . var_export($pieces, true) . ";\n";
$out .= 'const BODY_TO_COUNT = ' . var_export(substr($page, $bodyEnd, $countAt - $bodyEnd), true) . ";\n";
$out .= 'const COUNT_TO_NAV = ' . var_export(
    substr($page, cut($page, '</div>', $countAt), $navAt - cut($page, '</div>', $countAt)), true) . ";\n";
$out .= 'const PAGE_TAIL = ' . var_export(substr($page, $navEnd), true) . ";\n";
file_put_contents($outPath, $out);
