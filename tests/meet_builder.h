// Small meets written inline for the tests: a document read from pieces of LENEX text, so each
// test shows the few elements its case needs.
#pragma once

#include <memory>
#include <string>

#include "lenex/qb_lenex.h"
#include "lenex/reader/qb_lenex_reader_default.h"

namespace meet_builder {

// A document read from its whole text.
inline std::shared_ptr<lnx::TQbLenex> ReadDocument(const std::string& text) {
  auto reader = lnx::TQbLenexReaderDefault::FromText(text);
  return lnx::TQbLenex::FromReader(*reader, true);
}

// A document of one meet with the given attributes and content, LENEX version 3.0 by default;
// afterMeets follows the MEETS element (record lists, time standard lists).
inline std::shared_ptr<lnx::TQbLenex> ReadMeetDocument(const std::string& meetAttrs, const std::string& meetBody,
                                                       const std::string& version = "3.0",
                                                       const std::string& afterMeets = "") {
  return ReadDocument("<LENEX version=\"" + version + "\"><MEETS><MEET " + meetAttrs + ">" + meetBody +
                      "</MEET></MEETS>" + afterMeets + "</LENEX>");
}

inline std::shared_ptr<const lnx::IQbLenexMeet> FirstMeet(const std::shared_ptr<lnx::TQbLenex>& doc) {
  return doc->GetMeets()->GetItem(0);
}

struct Meet {
  std::shared_ptr<lnx::TQbLenex> doc;
  std::shared_ptr<const lnx::IQbLenexMeet> meet;
  lnx::TQbXmlElementPtr element;  // the MEET element
};

// ReadMeetDocument with its first meet at hand.
inline Meet ReadMeet(const std::string& meetAttrs, const std::string& meetBody, const std::string& version = "3.0",
                     const std::string& afterMeets = "") {
  Meet m;
  m.doc = ReadMeetDocument(meetAttrs, meetBody, version, afterMeets);
  m.meet = FirstMeet(m.doc);
  m.element = m.doc->GetRoot()->GetOrCreateChild("MEETS")->GetChild(0);
  return m;
}

// SWIMSTYLE attributes.
inline std::string Style(int distance, const std::string& stroke = "FREE", int relayCount = 1) {
  return "distance=\"" + std::to_string(distance) + "\" stroke=\"" + stroke + "\" relaycount=\"" +
         std::to_string(relayCount) + "\"";
}
inline const std::string kFree100 = Style(100);

inline std::string Session(const std::string& attrs, const std::string& events) {
  return "<SESSION " + attrs + "><EVENTS>" + events + "</EVENTS></SESSION>";
}

// SESSIONS with one session (number 1, 1 June 2024) holding the events.
inline std::string OneSession(const std::string& events) {
  return "<SESSIONS>" + Session("number=\"1\" date=\"2024-06-01\"", events) + "</SESSIONS>";
}

inline std::string Event(int id, int number, const std::string& attrs = "", const std::string& style = kFree100,
                         const std::string& inside = "") {
  return "<EVENT eventid=\"" + std::to_string(id) + "\" number=\"" + std::to_string(number) + "\" " + attrs +
         "><SWIMSTYLE " + style + "/>" + inside + "</EVENT>";
}

inline std::string AgeGroup(int id, int min, int max, const std::string& attrs = "") {
  return "<AGEGROUP agegroupid=\"" + std::to_string(id) + "\" agemin=\"" + std::to_string(min) + "\" agemax=\"" +
         std::to_string(max) + "\" " + attrs + "/>";
}

inline std::string Club(const std::string& attrs, const std::string& athletes, const std::string& relays = "") {
  return "<CLUB " + attrs + "><ATHLETES>" + athletes + "</ATHLETES><RELAYS>" + relays + "</RELAYS></CLUB>";
}

inline std::string Athlete(const std::string& attrs, const std::string& inside) {
  return "<ATHLETE " + attrs + ">" + inside + "</ATHLETE>";
}

}  // namespace meet_builder
