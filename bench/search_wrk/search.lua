-- POST /ajx/search as the palette sends it, counting the answers that say "indexing".
-- The typed word comes from the environment (SEARCH_WORDS, blank-separated, one after the other:
-- a palette user typing); every request carries the login cookie from SEARCH_COOKIE.
local words = {}
for w in string.gmatch(os.getenv("SEARCH_WORDS") or "Tomato", "%S+") do table.insert(words, w) end
local threads = {}

function setup(thread) table.insert(threads, thread) end

function init(args)
  indexing, answers, next_word = 0, 0, 1
end

function request()
  local word = words[next_word]
  next_word = next_word % #words + 1
  return wrk.format("POST", "/ajx/search", {
    ["Content-Type"] = "application/json",
    ["Cookie"] = os.getenv("SEARCH_COOKIE"),
  }, '{"Search":"' .. word .. '","Kind":"all","Scope":[]}')
end

function response(status, headers, body)
  answers = answers + 1
  if string.find(body, '"indexing"', 1, true) then indexing = indexing + 1 end
end

function done(summary, latency, requests)
  local i, n = 0, 0
  for _, t in ipairs(threads) do
    i = i + t:get("indexing")
    n = n + t:get("answers")
  end
  io.write(string.format("indexing %d of %d answers\n", i, n))
end
