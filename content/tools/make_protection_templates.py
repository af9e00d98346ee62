#!/usr/bin/env python3
"""Writes the protection screens' templates (content/resources/Windows/Anti*,
AgePrivacyWindow, AntiMessageBoard, AntiTimeUI) from one description, so the
five windows share their look. Standard library only; run it again after
changing it and commit the JSON."""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
INK, PAPER, ACCENT, GREY = "#2A2238", "#FFF8ECFF", "#F2C46DEE", "#D8D2C8EE"


class Ids:
    def __init__(self):
        self.n = 100

    def __call__(self):
        self.n += 1
        return self.n


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(0, 0), stretch=False, pivot=None):
    r = {"type": "RectTransform"}
    if stretch:
        r.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": list(size)})
    else:
        r.update({"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(pos), "sizeDelta": list(size)})
    if pivot:
        r["pivot"] = list(pivot)
    return r


def obj(name, transform, components=(), children=(), active=True):
    o = {"name": name, "layer": "UI", "transform": transform, "components": list(components)}
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def text(cid, value, size, color=INK, align="MiddleCenter", extra=None):
    t = {"type": "CanvasText", "id": cid, "text": value, "fontSize": size, "alignment": align, "color": color,
         "raycastTarget": False}
    if extra:
        t.update(extra)
    return [t, {"type": "AntiText"}]


def button(ids, name, label, pos, size, color, label_id=None, greyed=None):
    img, btn = ids(), ids()
    lid = label_id or ids()
    extra = []
    if greyed:  # a ButtonLabel greys the label while the button is not usable
        extra = [{"type": "ButtonLabel", "id": greyed, "text": {"ref": lid}, "normalColor": INK, "disableColor": "#A8A2B0"}]
    children = [obj("Label", rect(stretch=True), text(lid, label, 48) + extra)]
    return btn, lid, obj(name, rect(pos=pos, size=size), [
        {"type": "Image", "id": img, "sprite": "resources/ui/button.png", "$type": "Sliced", "color": color},
        {"type": "Button", "id": btn, "targetGraphic": {"ref": img}}], children)


def panel(size, children):
    return obj("Panel", rect(size=size), [
        {"type": "Image", "sprite": "resources/ui/button.png", "$type": "Sliced", "color": PAPER}], children)


def window(name, screen, component, panel_obj):
    component.update({"type": component["type"], "screenName": screen, "modal": True})
    return {"object": obj(name, rect(stretch=True), [component], [panel_obj])}


def input_field(ids, name, placeholder, pos):
    img, field, txt, ph = ids(), ids(), ids(), ids()
    return field, obj(name, rect(pos=pos, size=(720, 120)), [
        {"type": "Image", "id": img, "sprite": "resources/ui/button.png", "$type": "Sliced", "color": "#FFFFFF"},
        {"type": "InputField", "id": field, "targetGraphic": {"ref": img}, "textComponent": {"ref": txt},
         "placeholder": {"ref": ph}, "characterLimit": 32}], [
        obj("Placeholder", rect(stretch=True, size=(-60, 0)), text(ph, placeholder, 44, "#A09AA8", "MiddleLeft")),
        obj("Text", rect(stretch=True, size=(-60, 0)), text(txt, "", 44, INK, "MiddleLeft"))])


def plain_title(ids, value, y):
    return obj("Title", rect(anchor=(0.5, 1), pos=(0, y), size=(820, 110), pivot=(0.5, 1)), text(ids(), value, 60))


def body(ids, cid, value, pos, size, fs=42, align="UpperLeft"):
    return obj("Body", rect(anchor=(0.5, 1), pos=pos, size=size, pivot=(0.5, 1)), text(cid or ids(), value, fs, INK, align))


def register():
    ids = Ids()
    name_id, name_field = input_field(ids, "NameField", "请输入真实姓名", (0, 130))
    card_id, card_field = input_field(ids, "IdField", "请输入身份证号码", (0, -20))
    err = ids()
    confirm, _, confirm_obj = button(ids, "Confirm", "提交认证", (-190, -300), (340, 130), ACCENT)
    guest, _, guest_obj = button(ids, "Guest", "游客体验", (0, -450), (340, 110), GREY)
    cancel, _, cancel_obj = button(ids, "Cancel", "退出游戏", (190, -300), (340, 130), GREY)
    group = ids()
    loading_img = ids()
    form = obj("Form", rect(stretch=True), [{"type": "CanvasGroup", "id": group}], [
        plain_title(ids, "实名认证", -40),
        body(ids, None, "根据国家相关规定，游戏用户需使用真实有效的身份信息进行实名认证。", (0, -170), (780, 150), 38),
        name_field, card_field,
        obj("Error", rect(pos=(0, -130), size=(780, 70)), text(err, "", 36, "#D03030")),
        confirm_obj, guest_obj])
    frames = ["resources/protection/loading_%d.png" % f for f in range(8)]
    loading = obj("Loading", rect(pos=(0, 0), size=(64, 64)), [
        {"type": "Image", "id": loading_img, "sprite": frames[0], "raycastTarget": False},
        {"type": "LoadingAnimation", "SpriteFrames": frames, "AutoPlay": True, "Loop": True, "FPS": 8}], active=False)
    comp = {"type": "AntiAddictionRegisterWindow", "nameInputField": {"ref": name_id}, "idInputField": {"ref": card_id},
            "confirmBtn": {"ref": confirm}, "cancelBtn": {"ref": cancel}, "guestBtn": {"ref": guest},
            "errorText": {"ref": err}, "loading": {"ref": 0}, "canvasGroup": {"ref": group}}
    loading_obj_id = ids()
    loading["id"] = loading_obj_id
    comp["loading"] = {"ref": loading_obj_id}
    # Cancel lies outside the form: it stays usable while a request runs.
    return window("AntiAddictionRegister", "AntiAddictionRegister", comp, panel((900, 1100), [form, cancel_obj, loading]))


def warning():
    ids = Ids()
    header, content = ids(), ids()
    close, _, close_obj = button(ids, "Close", "我知道了", (0, -420), (420, 130), ACCENT)
    comp = {"type": "AntiAddictionWarningWindow", "headerText": {"ref": header}, "contentText": {"ref": content},
            "closeBtn": {"ref": close}}
    return window("AntiAddictionWarningWindow", "AntiAddictionWarningWindow", comp, panel((900, 1000), [
        obj("Header", rect(anchor=(0.5, 1), pos=(0, -40), size=(820, 110), pivot=(0.5, 1)), text(header, "健康游戏提示", 60)),
        body(ids, content, "", (0, -180), (780, 560), 42), close_obj]))


def privacy():
    ids = Ids()
    toggle, check, box = ids(), ids(), ids()
    agree_label = ids()
    agree, _, agree_obj = button(ids, "Agree", "同意", (-190, -400), (340, 130), ACCENT, greyed=agree_label)
    disagree, _, disagree_obj = button(ids, "Disagree", "不同意", (190, -400), (340, 130), GREY)
    link, _, link_obj = button(ids, "Policy", "查看《隐私政策》", (0, -60), (560, 110), "#FFFFFF00")
    toggle_obj = obj("AgreeToggle", rect(pos=(0, -220), size=(720, 100)), [
        {"type": "Image", "id": box, "sprite": "resources/ui/button.png", "$type": "Sliced", "color": "#FFFFFF01"},
        {"type": "Toggle", "id": toggle, "targetGraphic": {"ref": box}, "graphic": {"ref": check}, "isOn": False}], [
        obj("Box", rect(anchor=(0, 0.5), pos=(60, 0), size=(72, 72)), [
            {"type": "Image", "sprite": "resources/ui/button.png", "$type": "Sliced", "color": "#FFFFFF",
             "raycastTarget": False}], [
            obj("Check", rect(stretch=True, size=(-24, -24)), [
                {"type": "Image", "id": check, "sprite": "resources/ui/button.png", "$type": "Sliced", "color": "#4CA05A",
                 "raycastTarget": False}])]),
        obj("Label", rect(stretch=True, size=(-160, 0), pos=(60, 0)), text(ids(), "我已阅读并同意《隐私政策》", 40, INK, "MiddleLeft"))])
    comp = {"type": "AntiAddictionPrivacyWindow", "agreeBtn": {"ref": agree}, "disagreeBtn": {"ref": disagree},
            "agreeToggle": {"ref": toggle}, "agreeLabel": {"ref": agree_label}, "privacyBtn": {"ref": link}}
    return window("AntiAddictionPrivacyWindow", "AntiAddictionPrivacyWindow", comp, panel((900, 1050), [
        plain_title(ids, "用户协议与隐私政策", -40),
        body(ids, None, "欢迎来到本游戏。我们非常重视您的个人信息保护：实名认证仅用于未成年人游戏时间保护，"
             "设备上只保存您的出生日期。请您阅读并同意《隐私政策》后开始游戏。", (0, -170), (780, 330), 40),
        link_obj, toggle_obj, agree_obj, disagree_obj]))


def text_window(name, screen, kind, heading):
    ids = Ids()
    desc = ids()
    close, _, close_obj = button(ids, "Close", "关闭", (0, -470), (420, 130), ACCENT)
    comp = {"type": kind, "closeBtn": {"ref": close}, "descText": {"ref": desc}}
    return window(name, screen, comp, panel((900, 1200), [
        plain_title(ids, heading, -40), body(ids, desc, "", (0, -170), (800, 820), 36), close_obj]))


def message_board():
    ids = Ids()
    bg, txt, board = ids(), ids(), ids()
    return {"object": obj("AntiMessageBoard", rect(size=(820, 150)), [
        {"type": "CanvasGroup", "blocksRaycasts": False},
        {"type": "AntiMessageBoard", "id": board, "contentText": {"ref": txt}, "bgImg": {"ref": bg},
         "normalColor": "#FFFFFFF0", "errorColor": "#E04848F0"}], [
        obj("Background", rect(stretch=True), [
            {"type": "Image", "id": bg, "sprite": "resources/ui/button.png", "$type": "Sliced", "raycastTarget": False}]),
        obj("Text", rect(stretch=True, size=(-60, -20)), text(txt, "", 40))])}


def time_ui():
    ids = Ids()
    child, txt = ids(), ids()
    c = obj("Child", rect(stretch=True), [
        {"type": "CanvasGroup", "blocksRaycasts": False},
        {"type": "Image", "sprite": "resources/ui/button.png", "$type": "Sliced", "color": "#2A2238B0",
         "raycastTarget": False}], [obj("Text", rect(stretch=True, size=(-30, 0)), text(txt, "", 36, "#FFF3DC"))])
    c["id"] = child
    return {"object": obj("AntiTimeUI", rect(size=(420, 80)), [
        {"type": "AntiTimeUI", "contentText": {"ref": txt}, "child": {"ref": child}}], [c])}


def sample_panel():
    ids = Ids()
    info = ids()
    amount, amount_obj = input_field(ids, "Amount", "充值金额（分）", (0, -270))
    start, _, start_obj = button(ids, "Start", "启动", (-300, -440), (260, 110), ACCENT)
    pay, _, pay_obj = button(ids, "Pay", "充值", (0, -440), (260, 110), ACCENT)
    clean, _, clean_obj = button(ids, "Clean", "清除", (300, -440), (260, 110), GREY)
    comp = {"type": "AntiAdictionExample", "payAmountText": {"ref": amount}, "playerInfoText": {"ref": info},
            "startBtn": {"ref": start}, "payBtn": {"ref": pay}, "cleanBtn": {"ref": clean}}
    p = panel((960, 1200), [plain_title(ids, "防沉迷系统示例", -40),
                            body(ids, info, "", (0, -130), (880, 600), 28), amount_obj, start_obj, pay_obj, clean_obj])
    return {"object": obj("ProtectionSample", rect(stretch=True), [comp], [p])}


def write(rel, doc):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("// Made by content/tools/make_protection_templates.py; edit the script, not this file.\n")
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    write("Windows/AntiAddictionRegister.template.json", register())
    write("Windows/AntiAddictionWarningWindow.template.json", warning())
    write("Windows/AntiAddictionPrivacyWindow.template.json", privacy())
    write("Windows/AntiAddictionPrivacyDetailWindow.template.json",
          text_window("AntiAddictionPrivacyDetailWindow", "AntiAddictionPrivacyDetailWindow", "AntiPrivacyDetailWindow", "隐私政策"))
    write("Windows/AgePrivacyWindow.template.json",
          text_window("AgePrivacyWindow", "AgePrivacyWindow", "AgeTipWindow", "适龄提示"))
    write("AntiMessageBoard.template.json", message_board())
    write("AntiTimeUI.template.json", time_ui())
    write("ProtectionSample.template.json", sample_panel())


if __name__ == "__main__":
    main()
