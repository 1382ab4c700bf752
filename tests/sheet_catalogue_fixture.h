/*
 * Holds two catalogue documents as text, so that tests can hand them straight to the reader or
 * write them into a folder for the catalogue or the running program to find. The templates refer
 * to papers by identifier, so the two belong together; read alone, the templates still give
 * sheets, but with the bare identifier as their paper. Tests count on nine sheets in document
 * order and on exact sizes in tenths of a millimetre, so a template added or changed here changes
 * what they must expect.
 */
#pragma once

#include <string_view>

// A small catalogue in the layout of the catalogue package's files, written
// for the tests: each template shows one case of what the reader takes or
// leaves.

namespace orv::testing {

// The raw string begins right at the XML declaration, since a declaration may stand nowhere but at
// the very start of a document. A4 has the same text as identifier and name, while US-Letter is
// named "US Letter" with a blank, so the second paper shows whether a sheet's paper was looked up
// or just copied from the template's size.
constexpr std::string_view FixturePaperSizes = R"(<?xml version="1.0"?>
<!DOCTYPE Glabels-paper-sizes [ <!ENTITY unused "x"> ]>
<Glabels-paper-sizes>
  <!-- the two papers the templates name -->
  <Paper-size id="A4" _name="A4" pwg_size="iso_a4" width="210mm" height="297mm"/>
  <Paper-size id="US-Letter" _name="US Letter" width="8.5in" height="11in"/>
</Glabels-paper-sizes>
)";

// Nine templates become sheets: 100, 200, 270, the first 300, 250, 260, R-62, 101 and 102. Gaps
// are the step minus the label size: part 100 has 66 - 63.5 = 2.5 mm across. Part 250 gives 30 -
// 30.2 = -0.2 mm down and is still taken, its height reduced to 30 mm, while part 600 with 60 - 70
// = -10 mm is left out. One test cuts this text at the comment beginning with "Points" and expects
// three sheets before it, so that comment must keep its wording and place.
constexpr std::string_view FixtureTemplates = R"(<?xml version="1.0"?>
<Glabels-templates>
  <!-- Rectangles in millimetres with gaps -->
  <Template brand="Testmark" part="100" size="A4" _description="Address Labels">
    <Meta category="label"/>
    <Label-rectangle id="0" width="63.5mm" height="38.1mm" round="2mm" x_waste="0mm" y_waste="0mm">
      <Markup-margin size="1.5mm"/>
      <Layout nx="3" ny="7" x0="7.2mm" y0="15.1mm" dx="66mm" dy="38.1mm"/>
    </Label-rectangle>
  </Template>

  <!-- Round labels in inches: their bounding box -->
  <Template brand="Testmark" part="200" size="US-Letter" description="Round &amp; Small">
    <Label-round id="0" radius="0.75in" waste="0.0625in">
      <Layout nx="4" ny="5" x0="0.5in" y0="0.5in" dx="2in" dy="2in"/>
    </Label-round>
  </Template>

  <!-- CD labels cut off at their sides -->
  <Template brand="Testmark" part="270" size="A4" _description="CD">
    <Label-cd id="0" radius="58mm" width="100mm" hole="20mm" waste="1mm">
      <Layout nx="2" ny="2" x0="2mm" y0="10mm" dx="105mm" dy="120mm"/>
    </Label-cd>
  </Template>

  <!-- Points without a unit, a single column whose step is 0 -->
  <Template brand="Testmark" part="300" size="A4" _description="File Labels">
    <Label-rectangle id="0" width="544.252" height="107.717" round="5">
      <Layout nx="1" ny="7" x0="25.5118" y0="" dx="0" dy="107.717"/>
    </Label-rectangle>
  </Template>

  <!-- Rows 0.2 mm closer than the labels are high: the catalogue's rounding -->
  <Template brand="Testmark" part="250" size="A4" _description="Rounded">
    <Label-rectangle id="0" width="50mm" height="30.2mm">
      <Layout nx="2" ny="3" x0="10mm" y0="10mm" dx="55mm" dy="30mm"/>
    </Label-rectangle>
  </Template>

  <!-- One label, its layout without the positions and steps it needs not -->
  <Template brand="Testmark" part="260" size="A4" _description="Single">
    <Label-rectangle id="0" width="100mm" height="40mm">
      <Layout nx="1" ny="1" x0="5mm"/>
    </Label-rectangle>
  </Template>

  <!-- A paper of its own size -->
  <Template brand="Rollmark" part="R-62" size="Other" width="62mm" height="100mm" _description="Roll">
    <Label-rectangle id="0" width="62mm" height="100mm">
      <Layout nx="1" ny="1" x0="0" y0="0" dx="0" dy="0"/>
    </Label-rectangle>
  </Template>

  <!-- The same sheet under another part number, once with a description of its own -->
  <Template brand="Testmark" part="101" equiv="100"/>
  <Template brand="Testmark" part="102" equiv="100" _description="Copier Labels">
    <Meta product_url="http://example.invalid/?a=1&amp;b=2"/>
  </Template>
  <!-- Equivalent to a part that does not exist -->
  <Template brand="Testmark" part="103" equiv="999"/>

  <!-- Two layouts on one sheet: no single grid -->
  <Template brand="Testmark" part="400" size="A4" _description="Business Cards">
    <Label-rectangle id="0" width="85mm" height="54mm">
      <Layout nx="2" ny="2" x0="15mm" y0="10mm" dx="95mm" dy="60mm"/>
      <Layout nx="2" ny="2" x0="15mm" y0="150mm" dx="95mm" dy="60mm"/>
    </Label-rectangle>
  </Template>

  <!-- Two shapes on one sheet -->
  <Template brand="Testmark" part="500" size="A4" _description="Booklet">
    <Label-rectangle id="0" width="120mm" height="120mm">
      <Layout nx="1" ny="1" x0="45mm" y0="10mm" dx="0" dy="0"/>
    </Label-rectangle>
    <Label-rectangle id="1" width="150mm" height="118mm">
      <Layout nx="1" ny="1" x0="30mm" y0="150mm" dx="0" dy="0"/>
    </Label-rectangle>
  </Template>

  <!-- Labels that overlap across -->
  <Template brand="Testmark" part="600" size="A4" _description="Overlapping">
    <Label-rectangle id="0" width="70mm" height="30mm">
      <Layout nx="3" ny="2" x0="0" y0="0" dx="60mm" dy="30mm"/>
    </Label-rectangle>
  </Template>

  <!-- A shape no grid of rectangles describes -->
  <Template brand="Testmark" part="700" size="A4" _description="Path">
    <Label-path id="0" d="M 0 0 L 10 10"><Layout nx="1" ny="1" x0="0" y0="0" dx="0" dy="0"/></Label-path>
  </Template>

  <!-- A unit the reader does not know -->
  <Template brand="Testmark" part="800" size="A4" _description="Furlongs">
    <Label-rectangle id="0" width="1furlong" height="30mm">
      <Layout nx="1" ny="1" x0="0" y0="0" dx="0" dy="0"/>
    </Label-rectangle>
  </Template>

  <!-- A part named twice: the first counts -->
  <Template brand="Testmark" part="300" size="A4" _description="Second of its name">
    <Label-rectangle id="0" width="10mm" height="10mm">
      <Layout nx="1" ny="1" x0="0" y0="0" dx="0" dy="0"/>
    </Label-rectangle>
  </Template>
</Glabels-templates>
)";

}  // namespace orv::testing
