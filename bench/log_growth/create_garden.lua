-- One garden after another through the API, as a steady writer; the cookie comes from
-- WRITER_COOKIE. Prints how many were answered 200.
local threads = {}

function setup(thread) table.insert(threads, thread) end

function init(args) counter, created = 0, 0 end

function request()
  counter = counter + 1
  return wrk.format("POST", "/api/v1/create-garden", {
    ["Content-Type"] = "application/json",
    ["Cookie"] = os.getenv("WRITER_COOKIE"),
  }, '{"name":"Written ' .. counter .. '","picture":""}')
end

function response(status, headers, body)
  if status == 200 then created = created + 1 end
end

function done(summary, latency, requests)
  local n = 0
  for _, t in ipairs(threads) do n = n + t:get("created") end
  io.write(string.format("created %d\n", n))
end
