#!/usr/bin/env python3
"""The user guide as one HTML page for Windows, where a Markdown file has
no program to open it: python3-markdown with tables, fenced code and
heading ids as GitHub makes them, so the guide's contents links work.

    guide_html.py docs/user-guide.md OUT.html VERSION
"""
import html
import re
import sys

import markdown


def slug(text, separator):
    # GitHub's anchors: lower case, punctuation dropped, blanks to hyphens.
    text = re.sub(r"[^\w\- ]", "", text.strip().lower())
    return text.replace(" ", separator)


def main():
    source, target, version = sys.argv[1:4]
    with open(source, encoding="utf-8") as f:
        text = f.read()
    body = markdown.markdown(
        text,
        extensions=["tables", "fenced_code", "toc"],
        extension_configs={"toc": {"slugify": slug}},
        output_format="html",
    )
    title = "Tarnvik Calculator %s: user guide" % version
    page = f"""<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{html.escape(title)}</title>
<style>
body {{ font-family: "Segoe UI", Tahoma, sans-serif; line-height: 1.5;
       max-width: 52em; margin: 2em auto; padding: 0 1em; color: #1a1a1a; }}
code, pre {{ font-family: Consolas, "Courier New", monospace; }}
pre {{ background: #f4f4f4; padding: 0.6em; overflow-x: auto; }}
table {{ border-collapse: collapse; }}
th, td {{ border: 1px solid #bbb; padding: 0.2em 0.5em; text-align: left; }}
</style>
</head>
<body>
{body}
</body>
</html>
"""
    with open(target, "w", encoding="utf-8", newline="\n") as f:
        f.write(page)


if __name__ == "__main__":
    main()
