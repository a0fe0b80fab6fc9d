<?php
// The gardens list page as a PHP application would serve it: one PDO query for the page of rows
// and the count, the rows and the page links rendered here, the layout printed from constants.
require __DIR__ . '/layout.php';

const PER_PAGE = 15;

// The app's escaping: the five special characters, with numeric references for the quotes.
function esc(string $s): string {
    return strtr($s, ['&' => '&amp;', "'" => '&#39;', '<' => '&lt;', '>' => '&gt;', '"' => '&#34;']);
}

function pageLink(int $n, bool $current): string {
    if ($current) {
        return "<a aria-current='page' aria-label='Current page $n' class='border px-4 py-2 cursor-pointer inline-flex items-center text-sm font-medium transition-colors bg-blue-50 text-blue-600' href='/app/list-gardens?page=$n'>$n</a>";
    }
    return "<a aria-label='Go to page $n' class='border px-4 py-2 cursor-pointer inline-flex items-center text-sm font-medium transition-colors bg-scale-0 hover:bg-scale-1' href='/app/list-gardens?page=$n'>$n</a>";
}

// Page links: the first three, the last three and the current page with its neighbours, an
// ellipsis for each gap.
function pagination(int $page, int $last): string {
    $out = "<nav aria-label='Pagination navigation' role='navigation'><div class='flex -space-x-px text-scale-7'>";
    if ($page <= 1) {
        $out .= "<span aria-disabled='true' aria-label='Previous page (disabled)' class='border px-4 py-2 rounded-l-md bg-scale-0 inline-flex items-center text-sm font-medium transition-colors opacity-50 cursor-not-allowed text-gray-400'>‹</span>";
    } else {
        $prev = $page - 1;
        $out .= "<a aria-label='Go to previous page' class='border px-4 py-2 rounded-l-md bg-scale-0 inline-flex items-center text-sm font-medium transition-colors cursor-pointer hover:bg-scale-1' href='/app/list-gardens?page=$prev'>‹</a>";
    }
    $shown = [];
    foreach ([1, 2, 3, $page - 1, $page, $page + 1, $last - 2, $last - 1, $last] as $n) {
        if ($n >= 1 && $n <= $last) $shown[$n] = true;
    }
    ksort($shown);
    $before = 0;
    foreach (array_keys($shown) as $n) {
        if ($before !== 0 && $n > $before + 1) {
            $out .= "<span aria-hidden='true' class='border px-4 py-2 bg-scale-0 inline-flex items-center text-sm font-medium text-gray-500'>...</span>";
        }
        $out .= pageLink($n, $n === $page);
        $before = $n;
    }
    if ($page >= $last) {
        $out .= "<span aria-disabled='true' aria-label='Next page (disabled)' class='border rounded-r-md px-4 py-2 bg-scale-0 inline-flex items-center text-sm font-medium transition-colors opacity-50 cursor-not-allowed text-gray-400'>›</span>";
    } else {
        $next = $page + 1;
        $out .= "<a aria-label='Go to next page' class='border rounded-r-md px-4 py-2 bg-scale-0 inline-flex items-center text-sm font-medium transition-colors cursor-pointer hover:bg-scale-1' href='/app/list-gardens?page=$next'>›</a>";
    }
    return $out . '</div></nav>';
}

$page = max(1, (int)($_GET['page'] ?? 1));
$db = new PDO('sqlite:' . getenv('PEER_DB'), null, null, [PDO::ATTR_PERSISTENT => true]);
$stmt = $db->prepare('SELECT o.id, o.name, o.picture, (SELECT COUNT(*) FROM gardens AS n) '
    . 'FROM gardens AS o ORDER BY o.id ASC LIMIT ' . PER_PAGE . ' OFFSET ?');
$stmt->execute([($page - 1) * PER_PAGE]);
$rows = $stmt->fetchAll(PDO::FETCH_NUM);
$total = $rows ? (int)$rows[0][3] : (int)$db->query('SELECT COUNT(*) FROM gardens')->fetchColumn();

header('Content-Type: text/html; charset=utf-8');
$out = PAGE_HEAD;
foreach ($rows as [$id, $name, $picture]) {
    foreach (ROW_PIECES as $piece) {
        $out .= match ($piece) {
            "\x01" => $id,
            "\x02" => esc($name),
            "\x03" => esc($picture),
            default => $piece,
        };
    }
}
$out .= BODY_TO_COUNT . count($rows) . " of $total results" . COUNT_TO_NAV;
$out .= pagination($page, max(1, intdiv($total - 1, PER_PAGE) + 1));
echo $out . PAGE_TAIL;
