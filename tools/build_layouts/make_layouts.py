#!/usr/bin/env python3
"""Writes the layout files of the home build and the villas, and the skeleton sidecars they need.

The build screen, its popups, the five villa maps (every piece, old piece, part and hint picture
at the design positions), the villa selector and guide are laid out here rather than by hand: run
this from anywhere after changing it and commit what it writes under assets/. With --tables it
also prints the villa position tables (build hints, views, tall-screen view heights and pet
spots) as they stand in src/build/VillaData.cpp; paste them there when the positions change.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "layout_tidy"))
import tidy  # noqa: E402  (lays buttons out as the engine places their children)

A = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets") + "/"
TABLES = "--tables" in sys.argv


def w(path, d):
    tidy.tidy_layout(path, d)
    os.makedirs(os.path.dirname(A + path) or A, exist_ok=True)
    with open(A + path, "w") as f:
        json.dump(d, f, indent=1)
        f.write("\n")

def text(name, pos, size=30, box="200*50", **kw):
    d={"name":name,"type":"Text","position":pos,"fontSize":size,"customProperty":box}
    d.update(kw); return d
def button(name, pos, size, image=None, children=None, **kw):
    d={"name":name,"type":"Button","position":pos,"size":size}
    if image: d["image"]=image
    if children: d["children"]=children
    d.update(kw); return d
def label_in(size, fs=30, box=None):
    return text("Text",[size[0]/2,size[1]/2],fs,box or "%d*%d"%(size[0]-20,size[1]-20))
DIM={"name":"Dim","type":"Panel","position":[0,-80],"size":[720,1440],"touchEnabled":True}
POPUP_TL={"duration":100,"animations":{"open":[0,20],"close":[80,100]},
  "tracks":{"Root":{"scale":[[0,0.3],[14,1.08],[20,1],[80,1],[100,0.3]],"opacity":[[0,0],[8,255],[92,255],[100,0]]}}}

# --- the home build screen ------------------------------------------------------------------
badge={"name":"BuildableBadge","position":[282,90],"visible":False,"children":[
  {"name":"Badge","type":"Sprite","image":"appear/coach/build_badge.png","size":[44,44]},
  text("Text",[0,0],24,"36*30")]}
style_buttons=[]
for k in range(3):
    style_buttons.append(button("ButtonStyle%d"%k,[160+200*k,330],[170,170],"appear/coach/build_style_frame.png",[
        {"name":"Image","type":"Sprite","position":[85,90],"frame":"appear/coach/can_late.png"},
        {"name":"Marker","type":"Sprite","position":[140,30],"image":"appear/coach/build_style_mark.png","size":[48,48]}]))
w('appear/deve_clean.csb',{"name":"HomeBuild","children":[
  {"name":"BuildBackground","position":[360,0]},
  {"name":"BuildPicture"},
  {"name":"BuildTopPanel","children":[{"name":"Holder","children":[
     button("ButtonBack",[70,1210],[100,100],"appear/coach/build_back.png"),
     button("ButtonChoose",[360,1200],[300,110],"appear/coach/build_choose.png",[label_in([300,110],34),badge])]}]},
  {"name":"BuildStylePanel","children":[{"name":"Holder","children":[
     {"name":"StyleBoard","type":"Sprite","position":[360,260],"image":"appear/coach/build_style_board.png","size":[700,400]}]
     +style_buttons+[
     button("ButtonConfirm",[250,130],[200,90],"appear/coach/build_confirm.png"),
     button("ButtonOption",[470,130],[200,90],"appear/coach/build_confirm.png")]}]},
  {"name":"BuildBottomPanel","children":[{"name":"HudGroups","children":[
     {"name":"StarCounter","type":"ProjectNode","position":[590,1236],"file":"layouts/widgets/stars.csb"}]}]}],
  "timeline":{"duration":0,"tracks":{}}})
def panel_timeline(holder, dy):
    return {"duration":40,"animations":{"out":[0,20],"in":[20,40]},
      "tracks":{holder:{"position":[[0,0,0],[20,0,dy],[40,0,0]],"visible":[[0,True],[20,False],[21,True]]}}}
w('layouts/build/top_panel.csb',{"name":"TopPanel","timeline":panel_timeline("Holder",300)})
w('layouts/build/style_panel.csb',{"name":"StylePanel","timeline":panel_timeline("Holder",-600)})
w('layouts/build/bottom_panel.csb',{"name":"BottomPanel","timeline":panel_timeline("HudGroups",300)})

# --- the choice popup ------------------------------------------------------------------------
cards=[]
for k in range(3):
    cards.append({"name":"StreakStep%d"%k,"position":[-200+200*k,-20],"children":[
      {"name":"CardBackground","type":"Sprite","image":"appear/coach/build_card.png","size":[180,300]},
      text("Text",[0,120],26,"160*36"),
      {"name":"Image","type":"Sprite","position":[0,20],"frame":"appear/coach/can_late.png"},
      button("ButtonBuy",[0,-100],[150,70],"appear/coach/build_buy.png",[
         {"name":"Star","type":"Sprite","position":[35,35],"frame":"twelfth/dare/mist_housework.png","scale":0.5},
         text("Text",[95,35],30,"60*44")])]})
w('layouts/build/build_select.csb',{"name":"BuildSelect","children":[DIM,{"name":"Root","position":[360,640],"children":[
  {"name":"Panel","children":[
    {"name":"Background","type":"ImageView","size":[640,640],"image":"appear/coach/build_popup.png"},
    button("ButtonClose",[290,290],[80,80],"appear/coach/build_close.png"),
    {"name":"Title","position":[0,270],"children":[text("Text",[0,0],44,"400*60")]},
    {"name":"BuildProgress","position":[0,190],"children":[
       {"name":"ProgressBar","type":"LoadingBar","size":[400,30],"image":"appear/coach/build_bar.png"},
       text("VillaProgress",[0,0],24,"120*30")]}]+cards}]}],
  "timeline":POPUP_TL})

# --- the not-enough popup --------------------------------------------------------------------
w('layouts/build/build_not_enough.csb',{"name":"BuildNotEnough","children":[DIM,{"name":"Root","position":[360,640],"children":[
  {"name":"Panel","children":[
    {"name":"Background","type":"ImageView","size":[560,480],"image":"appear/coach/build_popup.png"},
    button("ButtonClose",[250,210],[80,80],"appear/coach/build_close.png"),
    {"name":"Title","position":[0,190],"children":[text("Text",[0,0],44,"400*60")]},
    text("Message",[0,50],30,"440*120"),
    button("ButtonOk",[0,-140],[240,90],"appear/coach/build_play.png",[label_in([240,90],34)])]}]}],
  "timeline":POPUP_TL})

# --- the area reward popup -------------------------------------------------------------------
holders=[]
for k in range(8):
    holders.append({"name":"TrackSlot%d"%k,"position":[-225+150*(k%4),60-160*(k//4)]})
w('layouts/build/build_reward.csb',{"name":"BuildReward","children":[DIM,
  {"name":"Root","position":[360,640],"children":[
    {"name":"Background","type":"ImageView","size":[660,640],"image":"appear/coach/build_reward.png"},
    text("RewardNote",[0,240],40,"500*60")]+holders},
  button("ButtonChest",[360,300],[260,100],"appear/coach/build_claim.png")],
  "timeline":{"duration":200,"animations":{"open":[0,180],"close":[180,200]},
    "tracks":{"Root":{"scale":[[0,0.2],[20,1.08],[30,1],[180,1],[200,0.2]],"opacity":[[0,0],[10,255],[185,255],[200,0]]},
              "ButtonChest":{"opacity":[[0,0],[170,0],[180,255],[185,255],[200,0]]}}}})

# --- skeleton sidecars -----------------------------------------------------------------------
def anim(path, animations):
    w(path, {"animations":animations})
for folder, count, build in (("les_germany",19,1.5),("les_examination",15,2.0)):
    for i in range(1,count+1):
        a={}
        for s in (1,2,3):
            a["ani_%d"%s]=build; a["ani_%d_stop"%s]=2.0; a["select_light_%d"%s]=1.0
        anim("les_checked/%s/Abuild_%d.anim.json"%(folder,i), a)
for folder, count in (("les_stocking",19),("les_nurse",15)):
    for i in range(1,count+1):
        anim("les_checked/%s/sta_%d.anim.json"%(folder,i), [{"name":"star_%d"%s,"duration":1.2} for s in (1,2,3)])
for i in (1,2,4,7,9,13,19):
    anim("les_checked/les_unknown/AbuildSmoke_%d.anim.json"%i, [{"name":"smoke_%d"%s,"duration":1.0} for s in (1,2,3)])
anim("les_checked/les_germany/Area_complete.anim.json", {"Area_complete":4.3})

PIECES=[24,29,27,26,26]
SIZES=[(1600,1584),(2400,1584),(1600,1584),(1600,1584),(1600,1484)]
FILES=["tftf_fath_pull.csb","tftf_fath_encourage.csb","tftf_fath_wet.csb","tftf_fath_manipulator.csb","tftf_fath_linear.csb"]
PETX=[(-50,1550),(-450,1950),(-50,1550),(-50,1550),(-50,1550)]
GIVEN_HINTS={0:[(800,320),(880,780),(1105,750)],1:[(795,400),(790,960)],2:[(780,370)],3:[(565,450),(853,860)],4:[(780,460),(853,860)]}
FIRST_PET=[(550,380),(575,420),(530,360),(760,380),(500,455)]
OLD={0:[0,1,2,3,5,6,7,8,9,12,14,16],1:[0,1,2,11,12],2:[0,1,2,7,8,10,15,18],3:[0,1,2,4],4:[0,1,2]}
PARTS={0:[(799,3),(800,6),(803,16),(804,19),(805,22)],
 1:[(808,2),(799,3),(810,4),(811,12)],
 2:[(808,2),(810,4),(814,5),(815,6),(816,6),(817,7),(818,7),(819,7),(820,7),(821,9),(822,9),(823,15),(824,17)],
 3:[(825,2),(826,5),(827,7),(828,2),(829,2),(830,5),(831,5),(832,5),(817,7),(818,7),(819,7),(836,9),(837,14),(838,14)],
 4:[(839,19),(799,3),(841,4),(842,4),(843,25),(844,25)]}
def hints(v):
    n=PIECES[v]; W,H=SIZES[v]
    cols=7 if W>2000 else 5
    rows=math.ceil(n/cols)
    pts=[]
    for i in range(n):
        r=i//cols; c=i%cols
        if r%2: c=cols-1-c
        x=160+(W-320)*c/(cols-1)+((i*37)%60-30)
        y=260+(H-560)*r/max(rows-1,1)+((i*53)%80-40)
        pts.append((int(x),int(y)))
    for i,p in enumerate(GIVEN_HINTS[v]): pts[i]=p
    return pts
def clamp(a,lo,hi): return max(lo,min(hi,a))
def view(v,p,tall):
    W,H=SIZES[v]; SH=1440 if tall else 1280
    x=360+W/2-p[0]; y=(SH/2-80)+H/2-p[1]
    return (int(clamp(x,720-W+W/2,W/2)), int(clamp(y,SH-H+H/2,H/2)))
def pet(v,p,i):
    if i==0: return FIRST_PET[v]
    lo,hi=PETX[v]
    return (int(clamp(p[0]-230,lo+100,hi-100)), int(clamp(p[1]+40,60,1580)))
tables={}
for v in range(5):
    hs=hints(v)
    vs=[view(v,p,False) for p in hs]; ts=[view(v,p,True)[1] for p in hs]
    if v==0: vs[0]=(433,792)
    ps=[pet(v,p,i) for i,p in enumerate(hs)]
    tables[v]=(hs,vs,ts,ps)
    W,H=SIZES[v]
    children=[]
    for i,p in enumerate(hs):
        if i in OLD[v]:
            children.append({"name":"furniture_old_%d"%i,"type":"Sprite","position":[p[0],p[1]+20],"scale":1.428,
                             "image":"tftf/villa%d/old_%d.png"%(v,i)})
    for i,p in enumerate(hs):
        b={"name":"furniture_%d"%i,"type":"Button","position":[p[0],p[1]+20],"scale":1.428,"size":[120,110],
           "image":"tftf/villa%d/piece_%d.png"%(v,i)}
        if v==0 and i in (7,23):
            b["children"]=[{"name":"Part801","type":"Sprite","position":[20,120],"image":"tftf/villa0/part_801.png"},
                           {"name":"Part802","type":"Sprite","position":[100,120],"image":"tftf/villa0/part_802.png"}]
        children.append(b)
    for entry,piece in PARTS[v]:
        p=hs[piece]
        children.append({"name":"Part%d"%entry,"type":"Button","position":[p[0]+90,p[1]-30],"size":[70,70],
                         "image":"tftf/villa%d/part_%d.png"%(v,entry)})
    guides=[]
    for g in range(1,6):
        guides.append({"name":"node_guide_%d"%g,"position":[60,55],"children":[
            {"name":"guide_%d"%i,"type":"Sprite","scale":0.5,"image":"tftf/villa%d/piece_%d.png"%(g-1,i)} for i in range(PIECES[g-1])]})
    children.append({"name":"BuildHolder","position":list(hs[0]),"children":[
        {"name":"BuildHolder","type":"Button","position":[0,0],"size":[120,110],"image":"tftf/villa_build_button.png","children":guides}]})
    children.append({"name":"PanelHolder","position":list(hs[0]),"children":[
        {"name":"BuildHolder","type":"Widget","position":[0,150],"size":[320,190],"touchEnabled":True,"children":[
            {"name":"PanelBody","type":"Button","position":[160,95],"size":[320,190],"image":"tftf/villa_panel.png","children":[
                {"name":"HelpText","type":"Text","position":[160,150],"fontSize":30,"customProperty":"280*40"},
                {"name":"ButtonBuild","type":"Button","position":[160,60],"size":[200,80],"image":"tftf/villa_build.png","children":[
                    {"name":"Star","type":"Sprite","position":[50,40],"frame":"twelfth/dare/mist_housework.png","scale":0.5},
                    {"name":"Price","type":"Text","position":[130,40],"fontSize":34,"customProperty":"80*50"}]}]}]}]})
    children.append({"name":"Pet","type":"Widget","position":list(FIRST_PET[v]),"size":[130,200],"touchEnabled":True,"swallow":False})
    w(FILES[v],{"name":"Villa%d"%v,"children":[
        {"name":"Backdrop","type":"Panel","position":[0,-160],"size":[720,1760],"touchEnabled":True,"swallow":False},
        {"name":"ShellContent","anchor":[0.5,0.5],"size":[W,H],"position":list(vs[0]),"children":
            [{"name":"Room","type":"Sprite","position":[W/2,H/2],"image":"tftf/villa%d/room.jpg"%v}]+children}]})

# the C++ tables
out=[]
def fmt(p): return "{%sf, %sf}"%(float(p[0]),float(p[1]))
def table(head, items, per):
    out.append(head+"{")
    for i in range(0, len(items), per):
        out.append("    "+", ".join(items[i:i+per])+",")
    out.append("};")
for v in range(5):
    hs,vs,ts,ps=tables[v]
    out.append("// villa %d"%v)
    table("const std::vector<engine::Vec2> kHints%d"%v, [fmt(p) for p in hs], 6)
    table("const std::vector<engine::Vec2> kViews%d"%v, [fmt(p) for p in vs], 6)
    table("const std::vector<float> kTallViewY%d"%v, ["%s.0f"%t for t in ts], 12)
    table("const std::vector<engine::Vec2> kPetSpots%d"%v, [fmt(p) for p in ps], 6)
if TABLES:
    print("\n".join(out))

# --- the other villa layouts ---------------------------------------------------------------
w('layouts/build/villa_build_button.csb',{"name":"VillaBuildButton","timeline":{"duration":130,
  "tracks":{"BuildHolder/BuildHolder":{"scale":[[0,1],[65,1.08],[130,1]]}}}})
w('layouts/build/villa_panel.csb',{"name":"VillaPanel","timeline":{"duration":175,"animations":{"open":[0,45],"idle":[45,145],"closed":[150,150],"close":[155,175]},
  "tracks":{"BuildHolder":{"scale":[[0,0.0],[30,1.1],[45,1.0],[95,1.04],[145,1.0],[150,0.0],[155,1.0],[175,0.0]],
                           "visible":[[0,False],[1,True],[150,False],[155,True],[175,False]]}}}})
def notice_variant(name, y):
    return {"name":name,"position":[0,y],"children":[
        {"name":"Bubble","type":"Sprite","image":"tftf/villa_notice.png","size":[420,200]},
        {"name":"guide","children":[{"name":"HelpText","type":"Text","fontSize":28,"customProperty":"380*150"}]}]}
w('layouts/build/villa_notice.csb',{"name":"VillaNotice","children":[notice_variant("NoticeA",0),notice_variant("NoticeB",0)],
  "timeline":{"duration":120,"tracks":{"":{"scale":[[0,0],[10,1.05],[15,1],[105,1],[120,0]]}}}})
w('layouts/build/villa_speech.csb',{"name":"VillaSpeech","children":[
    {"name":"Bubble","type":"Sprite","image":"tftf/villa_speech.png","size":[360,120]},
    {"name":"guide","children":[{"name":"HelpText","type":"Text","fontSize":26,"customProperty":"330*75"}]}],
  "timeline":{"duration":220,"tracks":{"":{"scale":[[0,0],[10,1.05],[15,1],[205,1],[220,0]]}}}})
w('tftf_fath_to.csb',{"name":"BuildFlash","children":[{"name":"Flash","type":"Sprite","image":"tftf/villa_flash.png"}],
  "timeline":{"duration":42,"tracks":{"Flash":{"scale":[[0,0.2],[20,1.4],[42,1.8]],"opacity":[[0,255],[42,0]]}}}})
# skeletons
anim("les_checked/les_graph/panda_pet.anim.json",[{"name":"idle1","duration":2.0},{"name":"idle2","duration":2.5},
   {"name":"idle3","duration":2.5},{"name":"dance","duration":1.5333},{"name":"smile","duration":1.3333}])
anim("les_checked/les_suppose/dq_doily_floord.anim.json",{"animation":1.0})
anim("les_checked/les_interview/building_lock.anim.json",{"animation":0.8})
anim("les_checked/les_tell/sweep_light.anim.json",{"animation":1.0})

# --- the villa selector ---------------------------------------------------------------------
entries=[]
for v in range(5):
    entries.append({"name":"Villa%d"%(v+1),"type":"Button","position":[359,1630.18-361*v],"size":[560,330],
      "image":"tftf/villa_entry.png","children":[
        {"name":"Picture","type":"Sprite","position":[280,175],"image":"tftf/villa%d/entry.png"%v},
        {"name":"VillaTitle","type":"Text","position":[280,300],"fontSize":34,"customProperty":"400*44"},
        {"name":"lock","position":[280,175]},
        {"name":"Complete","position":[460,70],"visible":False,"children":[
            {"name":"Badge","type":"Sprite","image":"tftf/villa_complete.png"},
            {"name":"CompleteText","type":"Text","fontSize":26,"customProperty":"140*34"}]},
        {"name":"Progress","position":[280,40],"visible":False,"children":[
            {"name":"ProgressBar","type":"LoadingBar","size":[360,28],"image":"tftf/villa_bar.png"},
            {"name":"InfoText_8","type":"Text","fontSize":24,"customProperty":"140*28"}]}]})
w('layouts/build/villa_select.csb',{"name":"VillaSelect","children":[
  {"name":"Dim","type":"Panel","position":[0,-160],"size":[720,1600],"touchEnabled":True},
  {"name":"Root","position":[0,0],"children":[
    {"name":"Panel","position":[360,640],"children":[
       {"name":"Background","type":"ImageView","size":[680,1120],"image":"tftf/villa_select.png"},
       {"name":"ButtonClose","type":"Button","position":[300,520],"size":[80,80],"image":"tftf/villa_close.png"}]},
    {"name":"VillaList","type":"ScrollView","position":[0,140],"size":[720,1000],"innerSize":[720,1900],
     "direction":"vertical","children":entries+[
        {"name":"RedDot","type":"Sprite","position":[685.04,1798.39],"visible":False,"image":"tftf/villa_red_dot.png"}]}]}],
  "timeline":{"duration":100,"animations":{"open":[0,20],"close":[80,100]},
    "tracks":{"Root":{"scale":[[0,0.3],[14,1.04],[20,1],[80,1],[100,0.3]],"opacity":[[0,0],[8,255],[92,255],[100,0]]}}}})

# --- the villa guide ------------------------------------------------------------------------
w('layouts/build/villa_guide.csb',{"name":"VillaGuide","children":[
  {"name":"Blocker","type":"Panel","position":[-360,-800],"size":[720,1600],"touchEnabled":True},
  {"name":"GuideBuild","type":"Button","position":[73,-320],"size":[120,110]},
  {"name":"HintHand","type":"Button","position":[73,-205],"size":[200,80]},
  {"name":"guide","position":[-150,300],"children":[
     {"name":"Bubble","type":"Sprite","position":[120,40],"image":"tftf/villa_guide_bubble.png","size":[420,200]},
     {"name":"HelpText","type":"Text","position":[150,40],"fontSize":28,"customProperty":"360*130"},
     {"name":"GuidePet","position":[-120,-40]},
     {"name":"ButtonSkip","type":"Button","position":[250,-130],"size":[180,60],"image":"tftf/villa_skip.png","children":[
        {"name":"SkipText","type":"Text","position":[90,30],"fontSize":28}]}]}],
  "timeline":{"duration":40,"tracks":{"":{"visible":[[0,False],[5,True]]},
     "guide":{"opacity":[[5,255],[40,255]]},"GuideBuild":{"visible":[[0,False],[5,True],[6,False]]},
     "HintHand":{"visible":[[0,False],[6,True]]}}}})
