-- The mixed requests of bench/mixed_rss_wrk.sh, taken in turn by each connection: pages, a
-- detail page, the health check, a static file, the token refresh, a search, and now and then
-- a create.
-- TOKEN (the jwt cookie's value) and GARDENS (how many gardens there are) come from the
-- environment.
local token = os.getenv("TOKEN")
local gardens = tonumber(os.getenv("GARDENS") or "1000")
local cookie = { ["Cookie"] = "jwt=" .. token }
local json = { ["Cookie"] = "jwt=" .. token, ["Content-Type"] = "application/json" }
local counter = 0

local function pick()
  counter = counter + 1
  local n = counter % 10
  local id = (counter * 7919) % gardens + 1
  if n == 0 then return "GET", "/app/list-gardens?page=" .. (counter % 50 + 1), cookie, nil end
  if n == 1 then return "GET", "/app/show-garden?id=" .. id, cookie, nil end
  if n == 2 then return "GET", "/ping", nil, nil end
  if n == 3 then return "GET", "/assets/list_page_copy.html", nil, nil end
  if n == 4 then return "GET", "/auth/refresh_token", cookie, nil end
  if n == 5 then
    return "POST", "/ajx/search", json, '{"search":"Garden ' .. (id % 100) .. '","kind":"","scope":[]}'
  end
  -- Writes are rarer than reads, and every write makes the next search build its index again.
  if counter % 100 == 6 then
    return "POST", "/api/v1/create-user", json, '{"name":"mixed-' .. counter .. '"}'
  end
  if n == 6 then return "GET", "/app/list-users", cookie, nil end
  if n == 7 then return "GET", "/app/list-gardens", cookie, nil end
  if n == 8 then return "POST", "/api/v1/list-gardens", json, "{}" end
  return "GET", "/app/show-garden?id=" .. id, cookie, nil
end

request = function()
  local method, path, headers, body = pick()
  return wrk.format(method, path, headers, body)
end
