-- Turns the Markdown docs into a manual page with pandoc (-t man): the guide's own title
-- becomes DESCRIPTION, a link to another doc names its manual page, tables are narrowed to
-- fit an 80-column terminal, and %COPYRIGHT_YEARS% is the build's (metadata copyright-years).

local pages = {
  ['user-guide.md'] = 'corvane(1)',
  ['tool.md'] = 'corvane-tool(1)',
}

-- The first level-1 heading of each doc (its title) is the page's DESCRIPTION; the NAME,
-- SYNOPSIS, OPTIONS, ... headings of the manual's own parts stay as they are.
local own = { NAME = true, SYNOPSIS = true, OPTIONS = true, ['EXIT STATUS'] = true,
              COPYRIGHT = true, ['SEE ALSO'] = true }

function Header(h)
  if h.level == 1 and not own[pandoc.utils.stringify(h)] then
    return pandoc.Header(1, 'DESCRIPTION', h.attr)
  end
end

function Link(link)
  local file = link.target:match('^([^#]*%.md)')
  if file then
    local name = file:match('([^/]+)$')
    local page = pages[name]
    local text = link.content
    if page then
      table.insert(text, pandoc.Str(' (' .. page .. ')'))
    else
      table.insert(text, pandoc.Str(' (docs/' .. name .. ')'))
    end
    return text
  end
end

-- Column widths are fractions of the line; groff's line in a manual page is the terminal's
-- width less the indent, so a table that takes the whole line is one that is too wide.
function Table(t)
  for i, column in ipairs(t.colspecs) do
    local width = column[2]
    if type(width) == 'number' then
      t.colspecs[i] = { column[1], width * 0.85 }
    end
  end
  return t
end

local years = nil

function Meta(meta)
  if meta['copyright-years'] then
    years = pandoc.utils.stringify(meta['copyright-years'])
  end
end

local function copyrightYears(str)
  local token = '%COPYRIGHT_YEARS%'
  local first, last = str.text:find(token, 1, true)
  if first then
    assert(years, 'no copyright-years given')
    return pandoc.Str(str.text:sub(1, first - 1) .. years .. str.text:sub(last + 1))
  end
end

-- Meta first: the years are known before the text is walked.
return {
  { Meta = Meta },
  { Header = Header, Link = Link, Table = Table, Str = copyrightYears },
}
