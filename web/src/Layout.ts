// The window's layout as lumiquot_web_layout writes it from the desktop program.
export interface Rect {
  x: number;
  y: number;
  w: number;
  h: number;
}

export interface Control {
  name: string;
  class: string;
  rect: Rect;
  page: number;
  fontPx: number;
  bold: boolean;
  family: string;
  fg: string;
  bg: string;
  a11yName?: string;
  a11yDescription?: string;
  hidden: boolean;
  text?: string;
  wordWrap?: boolean;
  align?: number;
  readOnly?: boolean;
  min?: number;
  max?: number;
  singleStep?: number;
  pageStep?: number;
  value?: number;
  frame?: number;
  checked?: boolean;
}

export interface Diagram {
  x1: number;
  x2: number;
  y1: number;
  y2: number;
  gridCount: number;
  scale: number;
  gridColor: number;
  graphColor: number;
  penMode: number;
  bg: string;
  fontFamily: string;
  fontPx: number;
  textHeight: number;
  ascent: number;
  advances: Record<string, number>;
}

export interface MenuItem {
  name: string;
  text: string;
  // Qt's portable form ("Ctrl+R", "F8"; "" none), checkable, a separator before it.
  shortcut?: string;
  checkable?: boolean;
  separatorBefore?: boolean;
  submenu?: string;
}

export interface Menu {
  name: string;
  title: string;
  items: MenuItem[];
}

// A tool window of the menu "Ansicht" (ZwillingeBox, AdditionBox, RadarBox):
// its controls at their places in its client area, as the main window's.
export interface ToolWindow {
  name: string;
  title: string;
  clientSize: { w: number; h: number };
  windowBg: string;
  controls: Control[];
  tabOrder: string[];
}

export interface Layout {
  program: number;
  title: string;
  clientSize: { w: number; h: number };
  windowBg: string;
  fontFamily: string;
  fontPx: number;
  controls: Control[];
  pages: string[];
  currentPage: number;
  pageRect: Rect;
  tabBarRect: Rect;
  tabRects: Rect[];
  tabOrder: string[];
  diagram: Diagram;
  menus: Menu[];
  info: { title: string; product: string; version: string; copyright: string; ok: string };
  toolWindows: Record<string, ToolWindow>;
}

// Qt's alignment flags, as the layout gives them.
export const AlignRight = 0x2;
export const AlignHCenter = 0x4;
