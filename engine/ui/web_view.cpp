/*
 * Shows HTML pages inside the canvas UI by painting a whole page once into a texture and drawing
 * the scrolled part of it as a quad. A page handed over is only stored; the next draw parses it
 * with litehtml, lays it out in canvas units and paints it through Pango and cairo at window
 * scale. Drags and the wheel move the scroll position without painting again, and a release is
 * replayed to litehtml as a click whose links go to a callback. An overlay built on this, a card
 * with a close control on a high canvas, is registered as the platform's web view.
 */
#include "engine/ui/web_view.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cmath>
#include <optional>
#include <vector>

#include <cairo.h>
#include <litehtml/litehtml.h>
#include <pango/pangocairo.h>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/platform/adverts.h"
#include "engine/platform/web_view.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/text_render.h"

namespace engine::ui {
namespace {

// The page engine brings no stylesheet of its own: this is the little our pages need.
constexpr const char* kMasterCss = R"css(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6,
noframes, ol, p, ul, center, dir, hr, menu, pre, header, footer, section, article, nav, main { display: block; }
li { display: list-item; }
head, script, style, title, meta, link { display: none; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
tr { display: table-row; } thead { display: table-header-group; } tbody { display: table-row-group; }
td, th { display: table-cell; padding: 2px; } th { font-weight: bold; text-align: center; }
body { margin: 8px; line-height: 1.4; color: #543e30; }
h1 { font-size: 1.6em; margin: .6em 0; font-weight: bold; }
h2 { font-size: 1.35em; margin: .6em 0; font-weight: bold; }
h3 { font-size: 1.15em; margin: .6em 0; font-weight: bold; }
h4, h5, h6 { font-weight: bold; margin: .6em 0; }
p, ul, ol, dl { margin: .6em 0; }
ul, ol { padding-left: 2em; } ul { list-style-type: disc; } ol { list-style-type: decimal; }
b, strong, th { font-weight: bold; } i, em { font-style: italic; }
a { color: #d2601a; text-decoration: underline; }
pre { white-space: pre; } br { display: block; }
hr { border-top: 1px solid #c8b8a8; margin: .5em 0; }
center { text-align: center; }
)css";

constexpr int kMaxTextureHeightPx = 8192;  // what every GL ES 3.0 device takes

// Parses the master stylesheet once, on first use, and lends the same context to every document.
// It is never deleted, so no document can outlive it.
litehtml::context& SharedContext() {
  static litehtml::context* ctx = [] {
    auto* c = new litehtml::context;
    c->load_master_stylesheet(kMasterCss);
    return c;
  }();
  return *ctx;
}

// Chinese and Japanese share code points for characters they draw differently, so the language
// picks the face. Pango tries a comma-separated list in order, which lets the second Japanese face
// fill gaps in the first.
const char* Family(const std::string& lang) {
  return lang.starts_with("zh") ? "Noto Sans CJK SC" : "MotoyaLMaru, Noto Sans CJK JP";
}

// "http:", "mailto:", "app-message:": an address of its own, not relative to the page.
bool HasScheme(std::string_view url) {
  // The first colon counts only if everything before it could be a scheme name. In "list?t=1:2"
  // the question mark comes before the colon, so the link stays relative.
  const size_t colon = url.find(':');
  if (colon == 0 || colon == std::string_view::npos) return false;
  for (char c : url.substr(0, colon))
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.')) return false;
  return true;
}

// As in a browser, the page's own background (the root's, else the body's) covers the whole view,
// not only the height its text fills.
std::optional<litehtml::web_color> CanvasColour(litehtml::document& doc) {
  const litehtml::element::ptr root = doc.root();
  if (!root) return std::nullopt;
  // Passing true asks for the element's own background only. A fully clear colour counts as none,
  // so the search goes on to the next element.
  auto colour = [](const litehtml::element::ptr& e) -> std::optional<litehtml::web_color> {
    const litehtml::background* bg = e ? e->get_background(true) : nullptr;
    if (bg && bg->m_color.alpha) return bg->m_color;
    return std::nullopt;
  };
  if (auto c = colour(root)) return c;
  if (auto c = colour(root->select_one("html"))) return c;
  return colour(root->select_one("body"));
}

// A Pango font description cannot hold underline or strike-through, so they are kept beside it and
// become attributes in Layout.
struct Font {
  PangoFontDescription* desc = nullptr;
  bool underline = false;
  bool strike = false;
};

}  // namespace

// Lays pages out in canvas units (CSS pixels are canvas units) and draws them scaled to window pixels.
// Metrics are left unhinted so widths measured here hold at any scale.
struct WebView::Page final : litehtml::document_container {
  // The font map is Pango's shared default and is not released here, while the context belongs to
  // this page. The context keeps its own copy of the options, so they can be destroyed at once.
  Page() {
    pango = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango, options);
    cairo_font_options_destroy(options);
    lang = Language();
    pango_context_set_language(pango, pango_language_from_string(lang.c_str()));
  }
  // The document goes first because it calls back into this container, delete_font included, while
  // it is torn down. The descriptions need freeing by hand, since the unique_ptrs release only the
  // Font structs.
  ~Page() {
    doc.reset();
    for (auto& f : fonts) pango_font_description_free(f->desc);
    g_object_unref(pango);
  }

  // The caller owns the returned layout and must unref it. Measuring and drawing both come through
  // here, so a word is drawn with the same settings its width was taken with.
  PangoLayout* Layout(const char* text, const Font& f) {
    PangoLayout* layout = pango_layout_new(pango);
    pango_layout_set_font_description(layout, f.desc);
    pango_layout_set_text(layout, text, -1);
    if (f.underline || f.strike) {
      PangoAttrList* attrs = pango_attr_list_new();
      if (f.underline) pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
      if (f.strike) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(true));
      pango_layout_set_attributes(layout, attrs);
      pango_attr_list_unref(attrs);
    }
    return layout;
  }

  // The face name asked for by the page is ignored: every font uses the family for the page's
  // language, and only size, weight, slant and decoration vary.
  litehtml::uint_ptr create_font(const char*, int size, int weight, litehtml::font_style italic,
                                 unsigned int decoration, litehtml::font_metrics* fm) override {
    auto f = std::make_unique<Font>();
    f->desc = pango_font_description_from_string(Family(lang));
    // An absolute size is in device units, so no screen resolution enters into it and one CSS
    // pixel stays one canvas unit. Zero or negative sizes become 1.
    pango_font_description_set_absolute_size(f->desc, std::max(1, size) * PANGO_SCALE);
    pango_font_description_set_weight(f->desc, PangoWeight(std::clamp(weight, 100, 900)));
    if (italic == litehtml::fontStyleItalic) pango_font_description_set_style(f->desc, PANGO_STYLE_ITALIC);
    f->underline = decoration & litehtml::font_decoration_underline;
    f->strike = decoration & litehtml::font_decoration_linethrough;
    if (fm) {
      PangoFontMetrics* m = pango_context_get_metrics(pango, f->desc, nullptr);
      // litehtml takes whole numbers, so both parts are rounded up to keep glyphs inside the line.
      // An ascent of 14.2 and a descent of 3.1 give 15 + 4 = 19.
      fm->ascent = int(std::ceil(double(pango_font_metrics_get_ascent(m)) / PANGO_SCALE));
      fm->descent = int(std::ceil(double(pango_font_metrics_get_descent(m)) / PANGO_SCALE));
      fm->height = fm->ascent + fm->descent;
      fm->x_height = fm->ascent / 2;
      pango_font_metrics_unref(m);
    }
    fonts.push_back(std::move(f));
    // The handle is the address of the heap-allocated Font, not of its slot in the vector, so it
    // stays valid as more fonts are added.
    return reinterpret_cast<litehtml::uint_ptr>(fonts.back().get());
  }
  void delete_font(litehtml::uint_ptr) override {}  // freed with the page

  int text_width(const char* text, litehtml::uint_ptr font) override {
    PangoLayout* layout = Layout(text, *reinterpret_cast<Font*>(font));
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    g_object_unref(layout);
    return w;
  }

  void draw_text(litehtml::uint_ptr hdc, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                 const litehtml::position& pos) override {
    auto* cr = reinterpret_cast<cairo_t*>(hdc);
    PangoLayout* layout = Layout(text, *reinterpret_cast<Font*>(font));
    cairo_set_source_rgba(cr, color.red / 255.0, color.green / 255.0, color.blue / 255.0,
                          color.alpha / 255.0);
    // The position is in canvas units; the scale Render set on the cairo context turns it into
    // window pixels.
    cairo_move_to(cr, pos.x, pos.y);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
  }

  // Words end where Pango may break a line, so kana and kanji wrap anywhere allowed, not only at blanks.
  void split_text(const char* text, const std::function<void(const char*)>& on_word,
                  const std::function<void(const char*)>& on_space) override {
    const int bytes = int(strlen(text));
    const int chars = int(g_utf8_strlen(text, bytes));
    // Pango describes the positions between characters, ends included, so it needs one entry more
    // than there are characters. Counts here are characters, not bytes.
    std::vector<PangoLogAttr> attrs(size_t(chars) + 1);
    pango_get_log_attrs(text, bytes, -1, pango_language_from_string(lang.c_str()), attrs.data(), chars + 1);
    std::string word;
    const char* p = text;
    for (int i = 0; i < chars; ++i) {
      const char* next = g_utf8_next_char(p);
      std::string ch(p, next);
      // Each blank is passed on by itself, after the word before it has been flushed. "ab cd"
      // gives the word "ab", one space and the word "cd".
      if (attrs[size_t(i)].is_white) {
        if (!word.empty()) on_word(word.c_str());
        word.clear();
        on_space(ch.c_str());
      } else {
        // The flag at i allows a break before character i, so the word gathered so far ends here
        // and the character starts the next one. Two kanji in a row usually become two words.
        if (attrs[size_t(i)].is_line_break && !word.empty()) {
          on_word(word.c_str());
          word.clear();
        }
        word += ch;
      }
      p = next;
    }
    // Text that does not end in a blank still holds its last word here.
    if (!word.empty()) on_word(word.c_str());
  }

  // CSS sets 96 pixels against 72 points to the inch, hence 4/3. The division drops the fraction:
  // 12 pt gives 16, 10 pt gives 13.
  int pt_to_px(int pt) const override { return pt * 4 / 3; }
  int get_default_font_size() const override { return default_font_px; }
  // litehtml hands this name back to create_font, which ignores it.
  const char* get_default_font_name() const override { return "sans-serif"; }

  void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override {
    auto* cr = reinterpret_cast<cairo_t*>(hdc);
    const auto& c = marker.color;
    cairo_set_source_rgba(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0);
    // Numbers are drawn as text, one marker width left of the marker's box. Any other marker type
    // that arrives, or a number without a font, becomes a filled disc below.
    if (marker.marker_type == litehtml::list_style_type_decimal && marker.font) {
      std::string number = std::to_string(marker.index) + ".";
      draw_text(hdc, number.c_str(), marker.font, c,
                {marker.pos.x - marker.pos.width, marker.pos.y - 2, 0, 0});
      return;
    }
    // The disc's diameter is four fifths of the box's shorter side: a box of 10 units gives a
    // radius of 4.
    const double r = std::min(marker.pos.width, marker.pos.height) / 2.5;
    cairo_arc(cr, marker.pos.x + marker.pos.width / 2.0, marker.pos.y + marker.pos.height / 2.0, r, 0,
              2 * M_PI);
    cairo_fill(cr);
  }

  // Pages come as text only; pictures are not fetched.
  void load_image(const char*, const char*, bool) override {}
  // A zero size keeps a picture from taking up room of its own in the layout.
  void get_image_size(const char*, const char*, litehtml::size& sz) override { sz.width = sz.height = 0; }

  // Only the flat colour is painted, over the clip box.
  void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override {
    if (bg.color.alpha == 0) return;
    auto* cr = reinterpret_cast<cairo_t*>(hdc);
    const auto& b = bg.clip_box;
    cairo_set_source_rgba(cr, bg.color.red / 255.0, bg.color.green / 255.0, bg.color.blue / 255.0,
                          bg.color.alpha / 255.0);
    cairo_rectangle(cr, b.x, b.y, b.width, b.height);
    cairo_fill(cr);
  }

  void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& box,
                    bool) override {
    auto* cr = reinterpret_cast<cairo_t*>(hdc);
    // Every visible style is drawn as a solid bar. The left and right bars come last and run the
    // full height, so their colours win at the corners.
    auto side = [&](const litehtml::border& b, double x, double y, double w, double h) {
      if (b.width <= 0 || b.style == litehtml::border_style_none || b.style == litehtml::border_style_hidden)
        return;
      cairo_set_source_rgba(cr, b.color.red / 255.0, b.color.green / 255.0, b.color.blue / 255.0,
                            b.color.alpha / 255.0);
      cairo_rectangle(cr, x, y, w, h);
      cairo_fill(cr);
    };
    side(borders.top, box.x, box.y, box.width, borders.top.width);
    // The bar lies inside the box: with the box from 10 to 60 and a width of 2, it covers 58 to
    // 60.
    side(borders.bottom, box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width);
    side(borders.left, box.x, box.y, borders.left.width, box.height);
    side(borders.right, box.right() - borders.right.width, box.y, borders.right.width, box.height);
  }

  void set_caption(const char*) override {}
  void set_base_url(const char* url) override {
    // litehtml calls this for a base tag in the page. An empty address leaves the one Render set
    // before parsing.
    if (url && *url) base_url = url;
  }
  void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const char* url, const litehtml::element::ptr&) override {
    // Links are only gathered here, already resolved; OnPointerUp hands them out once litehtml has
    // returned.
    if (url) clicked.push_back(Resolve(url));
  }
  void set_cursor(const char*) override {}
  // Works byte by byte on ASCII letters only. Bytes of longer UTF-8 characters fall outside both
  // ranges, so Japanese and Chinese text passes through unchanged.
  void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override {
    for (auto& c : text) {
      if (tt == litehtml::text_transform_uppercase && c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
      if (tt == litehtml::text_transform_lowercase && c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
  }
  // No stylesheet is fetched: a page brings its styles inline.
  void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
  void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
  void del_clip() override {}
  void get_client_rect(litehtml::position& client) const override {
    // The height is cut to a whole number, so a view under one unit tall would report 0 without
    // the lower limit.
    client = {0, 0, width_units, std::max(1, int(view_height_units))};
  }
  std::shared_ptr<litehtml::element> create_element(const char*, const litehtml::string_map&,
                                                    const std::shared_ptr<litehtml::document>&) override {
    // Null makes litehtml use its own element classes for every tag.
    return nullptr;
  }
  void get_media_features(litehtml::media_features& media) const override {
    media.type = litehtml::media_type_screen;
    // Media queries see canvas units, not window pixels: a view 720 pixels wide at 2 pixels per
    // unit matches as 360.
    media.width = media.device_width = width_units;
    media.height = media.device_height = int(view_height_units);
    media.color = 8;
    media.resolution = 96;
  }
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
    language = lang.starts_with("zh") ? "zh" : "ja";
    culture = lang.starts_with("zh") ? "CN" : "JP";
  }

  // A link relative to the page's base address.
  std::string Resolve(const std::string& url) const {
    if (HasScheme(url) || base_url.empty()) return url;
    const size_t scheme = base_url.find("://");
    if (url.starts_with("/")) {
      // Searching from scheme + 3 skips the two slashes after the colon, so the first one found
      // ends the host. If there is none, npos keeps the whole base.
      size_t host_end = scheme == std::string::npos ? std::string::npos : base_url.find('/', scheme + 3);
      return base_url.substr(0, host_end) + url;
    }
    // Everything after the base's last slash is replaced: a base ending in a/b.html with the link
    // c.html gives a/c.html. If that slash belongs to "://", the base is a bare host and needs a
    // slash added.
    size_t dir = base_url.rfind('/');
    if (dir == std::string::npos || (scheme != std::string::npos && dir < scheme + 3))
      return base_url + "/" + url;
    return base_url.substr(0, dir + 1) + url;
  }

  PangoContext* pango = nullptr;
  // Read once when the page is made, so a change of language shows only after the next Render.
  std::string lang;
  std::vector<std::unique_ptr<Font>> fonts;
  litehtml::document::ptr doc;
  std::string base_url;
  // Links hit by the click being replayed; OnPointerUp empties it before each one.
  std::vector<std::string> clicked;
  int width_units = 1;
  float view_height_units = 1;
  int default_font_px = 16;
};

WebView::WebView() = default;
// Defined here because the unique_ptr to Page can only delete it where Page is a complete type.
WebView::~WebView() = default;

void WebView::Load(const Props& p) {
  // A property that is absent keeps the current font size, and without "html" the page is left
  // alone.
  font_size = p.Float("font_size", font_size);
  if (p.Has("html")) SetHtml(p.String("html"), p.String("base_url"));
}

// Only stores the page and marks it dirty; parsing and painting wait for the next Draw, when the
// width and scale are known. The new page starts at its top.
void WebView::SetHtml(std::string html, std::string base_url) {
  html_ = std::move(html);
  base_url_ = std::move(base_url);
  scroll_ = 0;
  dirty_ = true;
}

// In canvas units; 0 until a page has been rendered, or when parsing gave no document.
float WebView::page_height() const { return page_ && page_->doc ? float(page_->doc->height()) : 0; }

void WebView::ClampScroll() {
  // A page 1000 units tall in a view of 400 scrolls from 0 to 600. One shorter than the view stays
  // at 0.
  scroll_ = std::clamp(scroll_, 0.0f, std::max(0.0f, page_height() - view_height_));
}

// Builds everything anew: a fresh Page with its fonts and language, then the parse, the layout and
// the picture. Draw calls it only when the page, the pixel width or the scale has changed.
void WebView::Render(int width_px, float px_per_unit) {
  page_ = std::make_unique<Page>();
  // These fields must be set before the document is created, because litehtml asks the container
  // for the font size and media features while parsing, and a base tag may then replace the
  // address.
  page_->base_url = base_url_;
  page_->width_units = std::max(1, int(width_px / px_per_unit));
  page_->view_height_units = view_height_;
  page_->default_font_px = std::max(1, int(std::lround(font_size)));
  page_->doc = litehtml::document::createFromUTF8(html_.c_str(), page_.get(), &SharedContext());
  // Dropped before the check below, so a failed parse leaves nothing to draw instead of the
  // previous page.
  pixels_.reset();
  texture_ = {};
  if (!page_->doc) return;
  page_->doc->render(page_->width_units);
  // The picture is at least as tall as the view, so the page's background fills it. A page of 300
  // units in a view of 400 at 2 pixels per unit makes 800 pixels.
  const float fill_units = std::max(float(page_->doc->height()), view_height_);
  const int h = std::clamp(int(std::ceil(fill_units * px_per_unit)), 1, kMaxTextureHeightPx);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_px, h);
  cairo_t* cr = cairo_create(s);
  // Without a colour the surface stays clear, and whatever lies behind the view shows through.
  if (auto c = CanvasColour(*page_->doc)) {
    cairo_set_source_rgba(cr, c->red / 255.0, c->green / 255.0, c->blue / 255.0, c->alpha / 255.0);
    cairo_paint(cr);
  }
  // Layout stays in canvas units while glyphs are drawn at window resolution, so text is sharp at
  // any scale.
  cairo_scale(cr, px_per_unit, px_per_unit);
  page_->doc->draw(reinterpret_cast<litehtml::uint_ptr>(cr), 0, 0, nullptr);
  cairo_destroy(cr);
  // cairo may hold back drawing, so it must be flushed before the bytes are read directly. The
  // surface owns those bytes and is destroyed only after the conversion.
  cairo_surface_flush(s);
  pixels_ = std::make_shared<Pixels>(
      FromPremultipliedArgb(cairo_image_surface_get_data(s), width_px, h, cairo_image_surface_get_stride(s)));
  cairo_surface_destroy(s);
  texture_ = MakeTexture(*pixels_);
}

void WebView::Draw(const DrawContext& ctx) {
  const int width_px = int(ctx.rect.w);
  if (width_px <= 0 || ctx.rect.h <= 0) return;
  // Set before Render and ClampScroll, which both use it.
  view_height_ = ctx.rect.h / ctx.px_per_unit;
  if (dirty_ || width_px != width_px_ || ctx.px_per_unit != px_per_unit_) {
    dirty_ = false;
    width_px_ = width_px;
    px_per_unit_ = ctx.px_per_unit;
    Render(width_px, ctx.px_per_unit);
  }
  // Comes after Render, because a new page or width can change the page's height.
  ClampScroll();
  if (!pixels_ || pixels_->height <= 0) return;
  const float tex_h = float(pixels_->height);
  // From scroll units to pixels of the texture. With a texture 2000 tall, scroll 100, scale 2 and
  // a view of 800 pixels, top is 200, shown is 800, and uv starts at 0.1 with a height of 0.4.
  const float top = std::min(scroll_ * ctx.px_per_unit, tex_h);
  const float shown = std::min(ctx.rect.h, tex_h - top);
  if (shown <= 0) return;
  render::UiQuad q;
  q.texture = texture_;
  // Uses the texture's whole-pixel width, not the rectangle's fractional one, so texels are not
  // stretched sideways.
  q.rect = {ctx.rect.x, ctx.rect.y, float(pixels_->width), shown};
  q.uv = {0, top / tex_h, 1, shown / tex_h};
  ctx.Add(q, pixels_);
}

void WebView::OnPointerDrag(const PointerEvent& e) {
  // The page follows the pointer: a drag of -30 pixels at 2 pixels per unit adds 15 to the scroll.
  scroll_ -= e.delta_pixels.y / e.px_per_unit;
  ClampScroll();
}

void WebView::OnWheel(float notches) {
  // One notch moves three times the font size, 48 units at size 16; positive notches go towards
  // the top.
  scroll_ -= notches * font_size * 3;
  ClampScroll();
}

void WebView::OnPointerUp(const PointerEvent& e, bool over_self) {
  if (!over_self || !page_ || !page_->doc) return;
  const int x = int((e.pixel.x - e.rect.x) / e.px_per_unit);
  // Window pixel to page position: 200 pixels below the view's top at 2 per unit is 100, plus a
  // scroll of 100 gives 200.
  const int y = int((e.pixel.y - e.rect.y) / e.px_per_unit + scroll_);
  litehtml::position::vector redraw;
  page_->clicked.clear();
  // Press and release are replayed together at the release point, since litehtml reports a link
  // only after both. The areas it wants redrawn are ignored, so the painted picture stays as it
  // is.
  page_->doc->on_lbutton_down(x, y, x, y, redraw);
  page_->doc->on_lbutton_up(x, y, x, y, redraw);
  // Copied out so the loop does not read the page while a link handler runs, as the handler may
  // change this view.
  const auto clicked = page_->clicked;
  for (const auto& url : clicked)
    if (on_link) Guard("web view link", [&] { on_link(url); });
}

namespace {

// Gap between the canvas edge and the card; half of it separates the card from the page.
constexpr float kOverlayMarginUnits = 16;
constexpr int kOverlaySortOrder = 1000;  // above every dialog
constexpr float kCloseSizeUnits = 40;    // the round close control in the card's top right corner
constexpr float kCloseInsetUnits = 6;
constexpr float kCloseGlyphSize = 26;
constexpr const char* kCloseMessage = "close";

// Esc closes the page as its own close control does, unless a text field has the keys.
class WebViewKeys final : public Component {
 public:
  std::string type_name() const override { return "WebViewKeys"; }
  void OnFrame() override {
    if (input::Pressed(input::Key::Escape) && !TextField::Focused() && on_escape) on_escape();
  }
  std::function<void()> on_escape;
};

// Made again when a scene change took its objects; keeps what it was last told.
class DrawnWebView final : public platform::WebView {
 public:
  // The link, close and key callbacks capture this object, so the UI objects holding them must go
  // with it.
  ~DrawnWebView() override { DestroyNow(root_); }

  void LoadHtml(std::string html, std::string base_url) override {
    // Stored before Ensure, so a view that has to be rebuilt later gets the same page back.
    html_ = std::move(html);
    base_url_ = std::move(base_url);
    Ensure();
    view_->SetHtml(html_, base_url_);
    ReportPageStarted(base_url_);
  }
  void SetVisible(bool visible) override {
    // Set before Ensure, which gives newly made objects this state.
    visible_ = visible;
    Ensure();
    root_->SetActive(visible);
  }
  bool Visible() const override { return visible_; }

 private:
  // Inset by margin on every side, and by bottomExtra more at the bottom.
  static Ref<Object> Stretched(const std::string& name, Ref<Object> parent, float margin,
                               float bottomExtra = 0) {
    Ref<Object> o = CreateObject(name, parent);
    Ref<RectTransform> rt = o->Add<RectTransform>();
    rt->anchor_min = {0, 0};
    rt->anchor_max = {1, 1};
    // With a margin of 16 and 50 extra, the height shrinks by 82 and the centre moves up 25,
    // leaving 16 free at the top and 66 at the bottom.
    rt->size_delta = Vec2(-2 * margin, -2 * margin - bottomExtra);
    o->set_local_position({0, bottomExtra / 2, 0});
    return o;
  }

  void Ensure() {
    // Both are checked, since either may be gone after a scene change. Whatever is left is
    // destroyed before building, so two overlays never stand side by side.
    if (root_ && view_) return;
    DestroyNow(root_);
    root_ = CreateObject("WebViewCanvas");
    root_->Add<Canvas>()->sort_order = kOverlaySortOrder;
    // A page opening shows the footer banner: the card ends above its strip.
    Ref<Object> panel = Stretched("Panel", root_, kOverlayMarginUnits, platform::kFooterBannerUnits);
    Ref<Image> card = panel->Add<Image>();
    card->color = kPanelCream;
    card->corner_radius = 12;
    card->shadow = 6;
    view_ = Stretched("Page", panel, kOverlayMarginUnits / 2)->Add<ui::WebView>();
    view_->on_link = [this](const std::string& url) { FollowLink(url); };
    AddCloseControl(panel);
    root_->Add<WebViewKeys>()->on_escape = [this] { SendMessage(kCloseMessage); };
    // Gives a rebuilt view the last page again, scrolled to its top.
    if (!html_.empty()) view_->SetHtml(html_, base_url_);
    root_->SetActive(visible_);
  }

  // Drawn over the page's corner, so the page need not bring a close link of its own.
  void AddCloseControl(Ref<Object> panel) {
    Ref<Object> close = CreateObject("BtnClose", panel);
    Ref<RectTransform> rt = close->Add<RectTransform>();
    // Both anchors on the top right corner keep the control at a fixed size there, however large
    // the card is.
    rt->anchor_min = rt->anchor_max = {1, 1};
    rt->size_delta = Vec2(kCloseSizeUnits);
    // The centre sits 40 / 2 + 6 = 26 units in from both edges, which leaves 6 units between the
    // disc and the card's edge.
    close->set_local_position(
        {-kCloseSizeUnits / 2 - kCloseInsetUnits, -kCloseSizeUnits / 2 - kCloseInsetUnits, 0});
    Ref<Image> disc = close->Add<Image>();
    disc->color = kAccent;
    // A radius of half the side turns the square into a disc.
    disc->corner_radius = kCloseSizeUnits / 2;
    disc->shadow = 3;
    close->Add<Button>()->AddListener([this] { SendMessage(kCloseMessage); });
    Ref<Object> glyph = Stretched("Glyph", close, 0);
    Ref<Label> x = glyph->Add<Label>();
    x->set_text("<b>×</b>");
    x->font_size = kCloseGlyphSize;
    x->color = {1, 1, 1, 1};
    // The glyph covers the whole disc, so it must let the pointer through to the button beneath.
    x->raycast_target = false;
  }

  Ref<Object> root_;
  Ref<ui::WebView> view_;
  std::string html_, base_url_;
  bool visible_ = false;
};

}  // namespace

// Registers only the factory. A DrawnWebView makes its UI objects at its first LoadHtml or
// SetVisible.
void InstallDrawnWebView() {
  platform::InstallWebViewFactory([] { return std::make_unique<DrawnWebView>(); });
}

}  // namespace engine::ui
